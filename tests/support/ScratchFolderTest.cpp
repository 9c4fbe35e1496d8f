#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

// Two folders of the same stem are two folders; each goes with what it holds, unless kept.
TEST(ScratchFolderTest, EachFolderIsNewAndGoesWithItsFilesUnlessKept)
{
    fs::path first, second, kept;
    {
        ScratchFolder a("quire-scratch");
        ScratchFolder b("quire-scratch");
        first = a;
        second = b;
        EXPECT_NE(first, second);
        EXPECT_TRUE(fs::is_directory(first) && fs::is_empty(first));
        fs::create_directories(a / "inner");
        std::ofstream(a / "inner" / "file.txt") << "text";
        ScratchFolder c("quire-scratch");
        c.Keep();
        kept = c;
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::is_directory(kept));
    fs::remove_all(kept);
}
