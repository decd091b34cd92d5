// A program of one's own that uses the installed component: its window,
// with two pictures, is read from greeting.bin, which `letrix-design build`
// makes from greeting.txt and greeting.qrc embeds as :/RCDATA/TGREETINGFORM.
//   greeting [--grab FILE]   with --grab, writes the shown window's image
//                            to FILE (PNG) and ends
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <iostream>

#include <letrix/component/Letrix.h>
#include <letrix/forms/form.h>
#include <letrix/window/application.h>
#include <letrix/window/form_window.h>

// The reader sets the published fields to the components of the same name.
class TGreetingForm : public TForm {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TForm::TForm;

  TLetrix* Hello = nullptr;
  TLetrix* Reader = nullptr;
};

const ClassInfo& TGreetingForm::StaticClass() {
  static const ClassInfo info("TGreetingForm", &TForm::StaticClass(), nullptr, {}, {},
                              {Field("Hello", &TGreetingForm::Hello), Field("Reader", &TGreetingForm::Reader)});
  return info;
}

TGreetingForm* GreetingForm = nullptr;

int main(int argc, char** argv) {
  const char* grabFile = argc == 3 && std::strcmp(argv[1], "--grab") == 0 ? argv[2] : nullptr;
  if (argc > 1 && grabFile == nullptr) {
    std::cerr << "Usage: greeting [--grab FILE]\n";
    return 2;
  }
  Application.Initialize();
  Application.CreateForm(GreetingForm);
  bool grabbed = true;
  if (grabFile != nullptr) {
    // Once the loop runs, the window is shown and paints itself.
    QTimer::singleShot(0, [&] {
      grabbed = FormWidget(*GreetingForm)->grab().save(QString::fromLocal8Bit(grabFile), "PNG");
      Application.Terminate();
    });
  }
  Application.Run();
  if (!grabbed) std::cerr << "greeting: cannot write " << grabFile << "\n";
  return grabbed ? 0 : 1;
}
