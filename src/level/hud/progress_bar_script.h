// The score bar: a filled image with three star marks, whose first children are the earned stars.
#pragma once

#include <array>

#include "platform/scene/singleton.h"

namespace Quindle {

class Image;

class ProgressBarScript : public Singleton<ProgressBarScript> {
 public:
  void InitBar();
  void UpdateDisplay(float value);
  // Moves the first two marks to their scores' share of the third's, and takes the earned stars off.
  void PrepareStars();

  void OnEnable() override;

  std::array<Ref<Node>, 3> stars;

 private:
  Ref<Image> slider;
  float maxWidth = 1;
};

}  // namespace Quindle
