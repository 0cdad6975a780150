// Application-wide events, told apart by their type and delivered at once, within the sender's
// step.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace quorvane {

/// Keeps a listener listening. Dropping or replacing it removes the listener.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void cancel() { token_.reset(); }

 private:
  friend class EventBus;
  explicit Subscription(std::shared_ptr<void> token) : token_(std::move(token)) {}

  std::shared_ptr<void> token_;
};

class EventBus {
 public:
  template <class Event>
  Subscription listen(std::function<void(const Event&)> listener) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.token.expired(); });
    auto token = std::make_shared<char>();
    entries_.push_back({typeid(Event), token, [call = std::move(listener)](const void* event) {
                          call(*static_cast<const Event*>(event));
                        }});
    return Subscription(std::move(token));
  }

  /// Reaches the listeners present now, in the order added, less those removed meanwhile.
  template <class Event>
  void send(const Event& event) const {
    const std::vector<Entry> present = entries_;
    for (const Entry& entry : present) {
      if (entry.type == typeid(Event) && !entry.token.expired()) entry.call(&event);
    }
  }

 private:
  struct Entry {
    std::type_index type;
    std::weak_ptr<void> token;
    std::function<void(const void*)> call;
  };

  std::vector<Entry> entries_;
};

}  // namespace quorvane
