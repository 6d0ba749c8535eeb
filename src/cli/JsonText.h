// JSON written straight into a text, value by value, in the layout of
// nlohmann::json's dump (numbers in the shortest decimal that reads back as
// the same double, "0.0" for zero, null for what is not a finite number;
// text not valid UTF-8 with the replacement character), without building a
// document first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brookpass {

class JsonText {
  public:
    explicit JsonText(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the object's next member; its value follows.
    void Key(std::string_view key);
    // The same for a key given as its JSON text with the colon, made once by
    // KeyText: a writer's fixed keys are not checked and quoted again for
    // every object.
    void QuotedKey(std::string_view keyText);
    static std::string KeyText(std::string_view key);

    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();
    void String(std::string_view text);
    void Strings(const std::vector<std::string>& texts);

    // Where the next byte goes, and a value written before (its bytes from
    // `from`) written again as the next value.
    std::size_t Position() const { return out_.size(); }
    void RepeatValue(std::size_t from, std::size_t length);

  private:
    // A comma before every value of an array and every member of an object
    // but the first; a member's value follows its key directly.
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string& out_;
    // Per open array or object, the outermost at bit 0: nothing written in
    // it yet. The documents written nest a few levels, never 64.
    std::uint64_t empty_ = 0;
    int depth_ = 0;
    bool afterKey_ = false;
};

}  // namespace brookpass
