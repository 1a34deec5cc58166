// A downloaded content bundle: configuration texts by record name and level texts by number. Its holders share it, and
// once it is unloaded it counts as none for all of them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle {

class ContentBundle {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  explicit ContentBundle(Texts texts) : m_texts(std::move(texts)) {}

  std::optional<std::string> Text(std::string_view name) const {
    const auto found = m_texts.find(name);
    return found == m_texts.end() ? std::nullopt : std::optional(found->second);
  }

  bool IsLoaded() const { return m_loaded; }
  void Unload() {
    m_texts.clear();
    m_loaded = false;
  }

 private:
  Texts m_texts;
  bool m_loaded = true;
};

inline bool IsLive(const std::shared_ptr<ContentBundle>& bundle) { return bundle && bundle->IsLoaded(); }

}  // namespace Quindle
