// The interfaces of game-data tables that designers keep in spreadsheets. Rows and columns count from 0, below the
// header.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/signal.h"

namespace Vyx::Generic::Config {

using Cells = std::vector<std::string>;
using StringTable = std::vector<Cells>;

class IConfigTable {
 public:
  virtual ~IConfigTable() = default;

  virtual std::string Type() const = 0;
  virtual std::string ReadableName() const = 0;
  virtual StringTable Rows() const = 0;
  virtual const Cells& Header() const = 0;
  virtual const std::vector<std::string>& SourceFiles() const = 0;
  // The first row is the header.
  virtual void LoadData(StringTable stringTable, std::vector<std::string> sourceFiles) = 0;
  void LoadData(StringTable stringTable) { LoadData(std::move(stringTable), {}); }
  virtual bool Validate() = 0;
  virtual void Process() = 0;
  virtual void DropData() = 0;
  virtual int GetInt(int row, int column) const = 0;
  virtual float GetFloat(int row, int column) const = 0;
  virtual const std::string& GetString(int row, int column) const = 0;
  virtual bool CheckCell(int row, int column) const = 0;

  // The table, the row, the column and the short message.
  engine::Signal<const IConfigTable&, int, int, const std::string&> ValidationFailed;
};

class INamedConfigTable : public virtual IConfigTable {
 public:
  virtual std::string Name() const = 0;
};

// A set of tables.
class IConfig {
 public:
  virtual ~IConfig() = default;

  template <class T>
  T& GetTable(const std::string& name = {}) {
    return dynamic_cast<T&>(GetTable(typeid(T), name));
  }
  template <class T>
  T& LoadTable(std::istream& reader) {
    return dynamic_cast<T&>(LoadTable(typeid(T), reader));
  }
  virtual void LoadAll() = 0;
  virtual bool ValidateAll(const std::function<void(const std::string&)>& errorHandler) = 0;

 protected:
  virtual IConfigTable& GetTable(const std::type_info& type, const std::string& name) = 0;
  virtual IConfigTable& LoadTable(const std::type_info& type, std::istream& reader) = 0;
};

class IConfigurable {
 public:
  virtual ~IConfigurable() = default;
  virtual void Configure(const std::vector<const IConfigTable*>& tables) = 0;
};

}  // namespace Vyx::Generic::Config
