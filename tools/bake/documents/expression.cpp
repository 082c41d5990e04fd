/*
 * Fills in the `${...}` parts of a text by evaluating each while it is read, without building a
 * tree. Every level of precedence is a method that calls the next tighter one: Choice, Binary,
 * Unary, Primary. They all consume the front of the same remaining text, so the order of the calls
 * is the grammar. Names are looked up through a chain of scopes, and errors are given the place of
 * the surrounding text.
 */
#include "bake/documents/expression.h"

#include <cctype>

#include <numbers>

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

// From the loosest to the tightest; within a level, an operator comes before those that it starts with.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Truth is a plain text here, which IsTrue reads back.
Value Flag(bool flag) { return flag ? "true" : "false"; }

// Rounded, so that 0.1 * 3 and sin(180) come out as an author expects.
Value Number(double number) { return Value::Number(std::round(number * 1e6) / 1e6 + 0.0); }

// Holds a view of the source and a reference to the scope, so both must outlive it. Good for one
// evaluation, since reading uses up the source.
class Evaluator {
 public:
  Evaluator(std::string_view source, const Scope& scope) : _rest(source), _scope(scope) {}

  Value Evaluate() {
    Value value = Choice();
    SkipBlanks();
    // Anything left over is an error, so "a b" does not quietly become the value of a.
    if (!_rest.empty()) throw ContentError(fmt::format("unexpected \"{}\"", _rest));
    return value;
  }

 private:
  // When only blanks are left, find_first_not_of gives npos, and min turns that into the whole
  // length.
  void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) throw ContentError(fmt::format("expected \"{}\"", token));
  }

  template <class Predicate>
  std::string TakeWhile(Predicate belongs) {
    const std::string taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), belongs));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string Name() {
    // Digits may come first, so that `list.0` can name an item. Blanks are not skipped here; in
    // Primary, the attempts to take a token before this have done so.
    std::string name = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (name.empty()) throw ContentError("expected a name or a value");
    return name;
  }

  // The branch not taken is read but not worked out, so it may name what does not exist.
  template <class Part>
  Value OnlyIf(bool wanted, Part part) {
    // Inside a skipped part everything stays skipped, even a branch that its own condition would
    // want.
    const bool before = std::exchange(_skipping, _skipping || !wanted);
    Value value = part();
    _skipping = before;
    return value;
  }

  Value Choice() {
    Value condition = Binary(0);
    if (!Take("?")) return condition;
    Value yes = OnlyIf(IsTrue(condition), [&] { return Choice(); });
    Expect(":");
    // Choice calls itself for the last branch, so `a ? 1 : b ? 2 : 3` reads as a chain of
    // conditions.
    Value no = OnlyIf(!IsTrue(condition), [&] { return Choice(); });
    return IsTrue(condition) ? yes : no;
  }

  Value Binary(size_t level) {
    if (level == kOperators.size()) return Unary();
    // Operators of one level group from the left: 8 - 3 - 2 is 3. In 1 + 2 * 3, the level of "+"
    // asks the tighter level for its right side, gets 6, and gives 7.
    for (Value left = Binary(level + 1);;) {
      const auto found = std::ranges::find_if(kOperators[level], [&](std::string_view op) { return Take(op); });
      if (found == kOperators[level].end()) return left;
      const bool logical = *found == "||" || *found == "&&";
      // "||" is settled by a true left side and "&&" by a false one; the right side is then only
      // read past.
      const bool decided = logical && IsTrue(left) == (*found == "||");
      const Value right = OnlyIf(!decided, [&] { return Binary(level + 1); });
      // A logical operator gives one of its operands, not a flag, so `'' || 'x'` is x. Nothing is
      // applied while skipping, so a division by zero in the branch not taken does not throw.
      if (!decided && !_skipping) left = logical ? right : Apply(*found, left, right);
    }
  }

  static Value Apply(std::string_view op, const Value& left, const Value& right) {
    // One side that is not a number is enough to join or compare as text: 'item' + 1 gives
    // "item1".
    if (!left.IsNumber() || !right.IsNumber()) {
      if (op == "+") return left.AsText() + right.AsText();
      if (op == "==" || op == "!=") return Flag((left.AsText() == right.AsText()) == (op == "=="));
    }
    const double a = left.AsDouble(), b = right.AsDouble();
    if (op == "+") return Number(a + b);
    if (op == "-") return Number(a - b);
    if (op == "*") return Number(a * b);
    if (op == "/" || op == "%") {
      if (b == 0) throw ContentError("division by zero");
      return Number(op == "/" ? a / b : std::fmod(a, b));
    }
    if (op == "!=") return Flag(a != b);
    // Equal numbers satisfy the operators that end in "=", with "!=" already dealt with above.
    // Otherwise the first character must point the right way: 2 <= 3 starts with "<" and holds,
    // while 2 == 3 starts with neither sign and fails.
    return Flag(a == b ? op.ends_with('=') : op.starts_with(a < b ? '<' : '>'));
  }

  Value Unary() {
    if (Take("!")) return Flag(!IsTrue(Unary()));
    if (Take("-")) {
      // The operand includes its `.` and `[]` parts, so -a.b negates a.b.
      const Value operand = Unary();
      // A skipped operand may have no number to negate.
      return _skipping ? operand : Number(-operand.AsDouble());
    }
    for (Value value = Primary();;) {
      if (Take(".")) {
        value = Part(value, Name());
      } else if (Take("[")) {
        value = Part(value, Choice());
        Expect("]");
      } else {
        return value;
      }
    }
  }

  Value Part(const Value& whole, const Value& key) const {
    if (_skipping) return {};
    if (whole.IsMap()) return whole[key.AsText()];
    const int index = key.AsInt();
    // Items count from 0, and a negative index does not count from the end.
    if (index < 0 || index >= std::ssize(whole.Items())) throw ContentError(fmt::format("there is no item {}", index));
    return whole.Items()[index];
  }

  Value Primary() {
    if (Take("(")) {
      Value inner = Choice();
      Expect(")");
      return inner;
    }
    if (Take("'")) {
      // Blanks inside the quotes are kept. There is no escape, so a text cannot hold a single
      // quote.
      Value text = TakeWhile([](char c) { return c != '\''; });
      Expect("'");
      return text;
    }
    if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) {
      // The point belongs to the number, so 1.5 is not taken for part 5 of 1.
      return TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
    }
    const std::string name = Name();
    if (Take("(")) {
      // At least one argument is required: `f()` throws, because Choice finds no value before the
      // bracket.
      std::vector<Value> arguments{Choice()};
      while (Take(",")) arguments.push_back(Choice());
      Expect(")");
      return _skipping ? Value() : Call(name, arguments);
    }
    // `true` and `false` come before the scope, so a parameter of that name cannot be reached. A
    // skipped name is not looked up at all.
    if (name == "true" || name == "false" || _skipping) return name;
    if (const Value* found = _scope.Find(name)) return *found;
    throw ContentError(fmt::format("unknown parameter \"{}\"", name));
  }

  static Value Call(std::string_view function, const std::vector<Value>& arguments) {
    constexpr double kDegree = std::numbers::pi / 180;
    const Value& first = arguments.front();
    if (arguments.size() == 1) {
      if (function == "len") return Value::Number(first.IsMap() ? first.Members().size() : first.Items().size());
      if (function == "floor") return Number(std::floor(first.AsDouble()));
      if (function == "round") return Number(std::round(first.AsDouble()));
      if (function == "abs") return Number(std::abs(first.AsDouble()));
      // Angles are in degrees: sin(30) is 0.5 after rounding.
      if (function == "sin") return Number(std::sin(first.AsDouble() * kDegree));
      if (function == "cos") return Number(std::cos(first.AsDouble() * kDegree));
    } else if (arguments.size() == 2) {
      if (function == "min") return Number(std::min(first.AsDouble(), arguments[1].AsDouble()));
      if (function == "max") return Number(std::max(first.AsDouble(), arguments[1].AsDouble()));
    }
    // Reached for an unknown name and also for a known one with the wrong number of arguments,
    // such as min of one value.
    throw ContentError(fmt::format("there is no function \"{}\" of {} values", function, arguments.size()));
  }

  std::string_view _rest;
  const Scope& _scope;
  bool _skipping = false;
};

}  // namespace

const Value* Scope::Find(std::string_view name) const {
  // The innermost scope wins, even when the name's value there is empty.
  if (const Value* found = names.Find(name)) return found;
  return outer ? outer->Find(name) : nullptr;
}

Value Substitute(const Value& text, const Scope& scope) {
  std::string_view rest = text.AsText();
  std::string result;
  for (size_t open = 0; (open = rest.find("${")) != rest.npos;) {
    // The first "}" ends the expression, even one inside quotes.
    const size_t close = rest.find('}', open);
    if (close == rest.npos) throw ContentError(text, "\"${\" is not closed");
    const std::string_view expression = rest.substr(open, close + 1 - open);
    try {
      // Cuts off the two characters in front and the one behind: "${a}" has 4, and 1 is left.
      Value value = Evaluator(expression.substr(2, expression.size() - 3), scope).Evaluate();
      // A value that was passed in keeps its own place, which is where a wrong name has to be mended.
      if (expression == text.AsText()) return value.Where().empty() ? value.LocateAt(text) : value;
      // In a longer text, the value is joined in as text: with index 4, "row ${index + 1}" gives
      // "row 5". It goes straight to the result, so a "${" inside a value is not expanded again.
      result.append(rest.substr(0, open)).append(value.AsText());
    } catch (const ContentError& error) {
      throw ContentError(text, fmt::format("{} in {}", error.what(), expression));
    }
    rest.remove_prefix(close + 1);
  }
  return Value(result.append(rest)).LocateAt(text);
}

bool IsTrue(const Value& value) {
  if (value.IsList()) return !value.Items().empty();
  if (value.IsMap()) return !value.Members().empty();
  // Only these exact texts are false; a word such as "no" is true.
  return !value.AsText().empty() && value.AsText() != "false" && value.AsText() != "0";
}

}  // namespace bake
