#pragma once
// The host's string: UTF-8 text with a flag that says whether it is a key for translation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VokString {
public:
    VokString() = default;
    VokString(std::string text, bool translatable = false)
        : fText(std::move(text))
        , fTranslatable(translatable)
    {
    }
    VokString(const char* text)
        : fText(text)
    {
    }

    /// A string key that Translate turns into the application's text.
    static VokString Key(std::string key) { return {std::move(key), true}; }

    const std::string& GetText() const { return fText; }
    std::string_view View() const { return fText; }
    bool IsTranslatable() const { return fTranslatable; }
    void SetTranslatable(bool t) { fTranslatable = t; }
    bool IsEmpty() const { return fText.empty(); }
    /// The text read as a decimal number; 0 when it is none.
    double GetAsDouble() const;
    void Clear() { fText.clear(); }

    /// Replaces a translatable key by its text from the string table; a key without
    /// an entry stays as it is. The result is no longer translatable.
    void Translate();
    /// Replaces ^1, ^2, ... by the given parameters.
    void ReplaceParameters(const std::vector<std::string>& params);

    /// Equality of the texts; caseless ignores ASCII case, trimmed white space at either end.
    bool IsEqual(const VokString& o, bool caseless, bool trimmed) const;
    /// The text read as a whole integer; 0 when it is none.
    int32_t GetAsInteger() const;

    bool operator==(const VokString& o) const { return fText == o.fText; }
    bool operator<(const VokString& o) const { return fText < o.fText; }

private:
    std::string fText;
    bool fTranslatable = false;
};

/// The translations of string keys, filled by the application from its resource tables.
namespace StringTable {
void Add(std::string_view key, std::string_view text);
/// A text that locales of the feature set give the key in place of the one Add gave.
void AddForFeatureSet(uint8_t featureSet, std::string_view key, std::string_view text);
/// The text of the locale now in force; nullptr when the key has no entry.
const std::string* Find(std::string_view key);
} // namespace StringTable
