// A system is one step of a game's frame over entities; a list runs its members in order, and is a system itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Initialize() {}
  virtual void Execute() {}
  virtual void Cleanup() {}

  // These concern reactive systems only. Deactivating also drops what was collected.
  virtual void Activate() {}
  virtual void Deactivate() {}
};

class Systems : public System {
 public:
  explicit Systems(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  Systems& Add(std::shared_ptr<System> system) {
    _members.push_back(std::move(system));
    return *this;
  }
  template <class T, class... Args>
  Systems& Add(Args&&... args) {
    return Add(std::make_shared<T>(std::forward<Args>(args)...));
  }

  void Initialize() override { Run(&System::Initialize); }
  void Execute() override { Run(&System::Execute); }
  void Cleanup() override { Run(&System::Cleanup); }
  void Activate() override { Run(&System::Activate); }
  void Deactivate() override { Run(&System::Deactivate); }

 private:
  void Run(void (System::*step)()) {
    for (const auto& member : _members) (*member.*step)();
  }

  std::string _name;
  std::vector<std::shared_ptr<System>> _members;
};

}  // namespace engine
