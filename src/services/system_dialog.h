// The base of what a local service shows above the game: a kept-alive canvas of its own, on real time, which answers
// once and is then gone. The back key answers no.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace Quindle {

class SystemDialog : public Component {
 public:
  explicit SystemDialog(std::function<void(bool)> done);

  void Accept() { Finish(true); }
  void Decline() { Finish(false); }

  void OnCreate() override;

 private:
  void Finish(bool accepted);

  std::function<void(bool)> m_done;
};

}  // namespace Quindle
