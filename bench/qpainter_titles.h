#pragma once
// The same pictures drawn with QPainter into a QImage, text unsmoothed, in
// the face file each picture's font maps to. Needs a QGuiApplication.
#include <QFont>
#include <QString>
#include <vector>

#include "title_plan.h"

namespace bench {

class QPainterTitles {
 public:
  explicit QPainterTitles(std::vector<TitlePlan> plans);
  // Draws every picture into its own new image; returns the images' total
  // size so that the work cannot be optimised away.
  size_t DrawAll() const;

 private:
  struct Prepared {
    TitlePlan plan;
    QFont font;
    QString text;
  };
  std::vector<Prepared> FPictures;
};

}  // namespace bench
