#pragma once
// The faces the pictures use, which pictures use each, and whether this
// machine has it; missing faces stand out, without any message box.
#include <vector>

#include <QTreeWidget>

#include "core/win1252.h"
#include "design_session.h"

namespace designer {

class FontPanel : public QTreeWidget {
 public:
  FontPanel(DesignSession& session, std::vector<AnsiString> installedFamilies, QWidget* parent = nullptr);

 private:
  void Rebuild();
  DesignSession& FSession;
  std::vector<AnsiString> FInstalled;
};

}  // namespace designer
