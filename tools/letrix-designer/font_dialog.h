#pragma once
// The face, height, style and colour of a font, edited together. The face
// is typed or picked freely: a face that is not installed here is the normal
// case for pictures made elsewhere, so it is shown and kept as given.
#include <string>
#include <vector>

#include <QDialog>

#include "design_session.h"
#include <letrix/graphics/font.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace designer {

class FontDialog : public QDialog {
  Q_OBJECT

 public:
  FontDialog(const TFont& font, const QString& title, QWidget* parent);

  // What the user changed, as sub-properties of prefix ("Font"); empty when
  // nothing was changed.
  std::vector<Assignment> Changes(const std::string& prefix) const;

  void accept() override;

 private:
  void ShowInstalled();
  void ChooseColor();
  // The values shown, written into FChosen; false, with the reason shown,
  // when one of them cannot be a font's.
  bool Take();

  TFont FInitial, FChosen;
  QComboBox* FFace;
  QLabel* FFaceNote;
  QSpinBox* FHeight;
  std::vector<std::pair<TFontStyle, QCheckBox*>> FStyles;
  QLineEdit* FColor;
  QLabel* FError;
};

}  // namespace designer
