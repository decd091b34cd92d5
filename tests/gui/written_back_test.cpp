// The program's window, read from its description, writes back the same
// description through the class tables: the same properties in the same
// order with the same values, but for the caption FormCreate set.
#include "demo_fixture.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_writer.h>

#include <QFile>

namespace {

using WrittenBack = DemoWindowTest;

TEST_F(WrittenBack, TheWindowWritesBackItsStoredDescription) {
  QFile file(":/RCDATA/TFORM1");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  stream::ObjectNode stored = stream::ReadBinary(file.readAll().toStdString());
  for (auto& p : stored.properties)
    if (p.name == "Caption") p.value = stream::Value::Str(Form1->Caption());
  const stream::ObjectNode written = stream::WriteComponents(*Form1, "TForm1");
  const std::string expected = stream::WriteText(stored), got = stream::WriteText(written);
  size_t line = 1, i = 0;
  for (; i < expected.size() && i < got.size() && expected[i] == got[i]; ++i) line += expected[i] == '\n';
  EXPECT_TRUE(expected == got) << "first difference on line " << line << ":\n"
                               << got.substr(i - std::min<size_t>(i, 80), 200);
}

}  // namespace
