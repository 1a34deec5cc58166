// Shows the text of an id in its node's text widget, and follows changes of language.
#pragma once

#include <string>
#include <vector>

#include "platform/data/format.h"
#include "platform/scene/node.h"

namespace Quindle {

class Text;

class TextQuindle : public Component {
 public:
  explicit TextQuindle(std::string stringId = {});
  // The component beside that widget; it is added if there is none.
  static TextQuindle& Of(Text& text);

  const std::string& StringId() const { return stringID; }
  void SetStringId(std::string id);
  Text& TextObj();

  void LoadText();
  // From then on the text changes only by another call of this: not with the language, nor with a new id.
  void LoadFormattedString(const std::vector<FormatArgument>& arguments);

  void OnCreate() override;

 private:
  std::string stringID;
  Ref<Text> textObj;
  bool formattedStringLoaded = false;
};

}  // namespace Quindle
