// HELP_CONFIG: the help topics, and their pages in each language.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct SubtopicInfo {
  std::string SubtopicId{};
  std::vector<std::string> Items{};  // the text ids of the page's elements
};
QUINDLE_RECORD(SubtopicInfo, SubtopicId, Items)

struct TopicInfo {
  std::string TopicId{};
  std::vector<SubtopicInfo> Subtopics{};
};
QUINDLE_RECORD(TopicInfo, TopicId, Subtopics)

struct HelpItemInfo {
  std::string TextId{};
  std::string Category{};  // "heading", "paragraph" or "imageURL"
  std::string Text{};
  float Scale = 0;  // of a picture
};
QUINDLE_RECORD(HelpItemInfo, TextId, Category, Text, Scale)

struct HelpContents {
  std::string Langauge{};
  std::vector<HelpItemInfo> Keys{};
};
QUINDLE_RECORD(HelpContents, Langauge, Keys)

struct HelpConfigData {
  std::vector<TopicInfo> Topics{};
  std::vector<HelpContents> Contents{};
};
QUINDLE_RECORD(HelpConfigData, Topics, Contents)

}  // namespace Quindle
