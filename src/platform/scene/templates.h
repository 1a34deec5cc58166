// Layouts registered by resource path, for what is chosen by name at run time. Code that knows its layout function
// can pass that to Instantiate, or to Node::Build, directly.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace Quindle {

namespace Templates {

// Replaces an earlier layout of that path.
void Register(std::string path, Layout layout);
bool Has(std::string_view path);

}  // namespace Templates

// The instance of "Prefabs/Effects/Spark" is named "Spark(Clone)". An unknown path is logged as an error and gives an
// empty node, so that the caller can go on.
Node& Instantiate(std::string_view path, Node* parent = nullptr);
// The instance stands at that world position before its hooks run.
Node& Instantiate(std::string_view path, Vec2 position, Node* parent = nullptr);
Node& Instantiate(std::string_view name, const Layout& layout, Node* parent = nullptr);

}  // namespace Quindle
