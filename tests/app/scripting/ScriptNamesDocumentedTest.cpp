#include "app/scripting/ScriptNames.h"
#include "host/scripting/ScriptingIDs.h"
#include "tests/host/scripting/ScriptTestModel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

/// The words inside the backticks of text: "`spread:draw`, `.setup`" gives spread, draw, setup;
/// every word of an example, a line indented as code.
std::set<std::string> QuotedWords(const std::string& text)
{
    std::set<std::string> words;
    bool quoted = text.starts_with("    ");
    std::string word;
    for (const char c : text + " ") {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        if (quoted && letter) {
            word += c;
            continue;
        }
        if (!word.empty())
            words.insert(word);
        word.clear();
        if (c == '`' && !text.starts_with("    "))
            quoted = !quoted;
    }
    return words;
}

/// The words quoted, or used in examples, in each object type's sections of the reference. A
/// heading names the types its section is about in backticks ("## Pages (`page`)"); the section
/// runs to the next heading.
std::map<std::string, std::set<std::string>> DocumentedNames(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::map<std::string, std::set<std::string>> names;
    std::set<std::string> types;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#")) {
            types = QuotedWords(line);
            for (const std::string& t : types)
                names[t];
            continue;
        }
        for (const std::string& word : QuotedWords(line))
            for (const std::string& t : types)
                names[t].insert(word);
    }
    return names;
}

bool OfTheTestModel(ScriptID type)
{
    return type == ScriptTest::kRootType || type == ScriptTest::kThingType || type == ScriptTest::kPrefsType;
}

// Every name that a script can use is in the reference, in the section of its object type, so
// that a name added to the tables cannot go undocumented.
TEST(ScriptNamesDocumentedTest, EveryNameOfTheTablesIsInTheReference)
{
    const auto documented = DocumentedNames(QUIRE_SOURCE_DIR "/docs/scripting.md");
    std::ostringstream missing;
    for (const ScriptName* n : ScriptNames::All()) {
        if (OfTheTestModel(n->objectType))
            continue;
        const std::string type
            = n->objectType == kAnyObjectType ? "object" : ScriptNames::TypeName(n->objectType);
        const auto section = documented.find(type);
        if (n->kind == ScriptNameKind::kObjectType) {
            if (section == documented.end())
                missing << "\n  no section for " << type << " objects";
            continue;
        }
        if (section == documented.end() || !section->second.count(std::string(n->name)))
            missing << "\n  " << type << "." << n->name;
    }
    EXPECT_EQ(missing.str(), "") << "docs/scripting.md does not document:" << missing.str();
}

// The reference reads as one text: no line of it is left over from two versions joined.
TEST(ScriptNamesDocumentedTest, TheReferenceHoldsNoUnjoinedVersions)
{
    std::ifstream in(QUIRE_SOURCE_DIR "/docs/scripting.md");
    ASSERT_TRUE(in);
    std::ostringstream found;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.starts_with("<<<<<<<") || line.starts_with(">>>>>>>") || line == "=======")
            found << "\n  line " << number << ": " << line;
    }
    EXPECT_EQ(found.str(), "");
}

} // namespace
