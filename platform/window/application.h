#pragma once
// TApplication: the program's run, the window layer's. It owns the forms,
// builds each from the description named after its class, shows the main
// form and runs the event loop until the main form closes; then it destroys
// the forms.
#include <exception>
#include <memory>
#include <string_view>

#include <letrix/core/component.h>
#include <letrix/core/win1252.h>
#include <letrix/forms/form.h>

class QApplication;

class TApplication : public TComponent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  TApplication();
  ~TApplication() override;

  // Connects to the window system, loads MAINICON and installs the
  // last-resort handler. With no display at all it writes one line to
  // stderr and ends the process with exit code 1.
  void Initialize();

  // Sets reference to a new T owned by the application, then builds it from
  // the description named after its class ("TFORM1"). On failure reference
  // is null again, the form is freed and the exception goes on.
  template <class T>
  void CreateForm(T*& reference);

  // Shows the main form and runs the event loop until it closes, then ends
  // the program's use of the window system (Shutdown). Qt's own statics
  // die at exit, so nothing of Qt may be left for then.
  void Run();
  void Terminate();
  // Frees the forms (OnDestroy first) and the other components.
  void DestroyComponents();
  // The end of the program: the components, then the window system
  // connection made by Initialize.
  void Shutdown();

  const AnsiString& Title() const { return FTitle; }
  TForm* MainForm() const { return FMainForm; }

  // The default handling of an exception: a stop box with its message.
  void HandleException(std::exception_ptr error);

 private:
  void ConnectWindowSystem();
  void FormBuilt(TForm& form);

  AnsiString FTitle;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FConnected = false;
  std::unique_ptr<QApplication> FQtApplication;
};

extern TApplication Application;

// The title the platform gives a program file: its name without folder, cut
// at the first full stop, every character after the first in lower case.
AnsiString TitleFromFileName(std::string_view path);

// Reads the description named after the form's upper-case class name from
// the program's resources into form. Throws EResNotFound when there is none.
void ReadFormResource(TForm& form);

// Reads a description (bare or behind a resource header) into form;
// sourceName is named in errors.
void ReadFormDescription(TForm& form, std::string_view bytes, const std::string& sourceName);

template <class T>
void TApplication::CreateForm(T*& reference) {
  ConnectWindowSystem();
  reference = new T(this);
  try {
    ReadFormResource(*reference);
  } catch (...) {
    delete reference;
    reference = nullptr;
    throw;
  }
  FormBuilt(*reference);
}
