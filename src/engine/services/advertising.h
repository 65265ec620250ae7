#pragma once

#include <functional>
#include <string_view>

namespace valley {

class Engine;

// Whoever supplies advertisements. `loaded` is called once one is ready to show, which may be never.
class Advertising {
 public:
  enum class Form { Banner, Interstitial };

  virtual ~Advertising() = default;
  virtual void Load(Form form, std::string_view unit, std::function<void()> loaded) = 0;
  virtual void Show(Form form) = 0;
};

// A plain house banner at the top of the scene and an interstitial that stays until it is closed. Without a
// unit identifier nothing loads.
class LocalAdvertising final : public Advertising {
 public:
  explicit LocalAdvertising(Engine& engine) : engine_(engine) {}

  void Load(Form form, std::string_view unit, std::function<void()> loaded) override;
  void Show(Form form) override;

 private:
  Engine& engine_;
};

}  // namespace valley
