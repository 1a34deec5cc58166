// The toast: a short text that floats up over a scene and fades, or leaves at the next press. It comes with the
// scene's popup manager.
#pragma once

#include <string>
#include <vector>

#include "platform/data/format.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Animator;
class TextQuindle;

class TextFeedbackManager : public Singleton<TextFeedbackManager> {
 public:
  // Replaces a toast that is showing.
  void Init(std::string textId, const std::vector<FormatArgument>& param = {});

  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> feedbackItem;

 private:
  Ref<Animator> m_animator;
  Ref<TextQuindle> m_text;
};

// Over the middle of the screen; with `clearOfTheMiddle`, near the top, where in a level it covers the goals and
// leaves the board to be seen.
void TextFeedbackLayout(Node& root, bool clearOfTheMiddle = false);

// Nothing happens in a scene without a toast.
void ShowToast(std::string textId, const std::vector<FormatArgument>& param = {});

}  // namespace Quindle
