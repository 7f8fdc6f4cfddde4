// The folder of a source file, whichever way its compiler was given the
// path: the tree's own, a layer's link to it, or relative to the folder the
// build compiles in (a launcher such as ccache with its base_dir set).
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "ui/Owner.h"

namespace {

TEST(Owner, TheFolderOfAFileWhateverItsPathsForm) {
    std::string root = std::source_location::current().file_name();
    root.erase(root.size() - std::string("tests/ui/OwnerTest.cpp").size());
    const struct {
        std::string Path;
        const char* Folder;
    } cases[] = {
        {root + "masters/units/TanniChoose.cpp", "masters/units"},
        {"/b/build/test/layers/syori_editor/editor/Grid.h", "editor"},
        {"../../masters/units/TanniChoose.cpp", "masters/units"},
        {"../../../print/preview/PrintView.cpp", "print/preview"},
        {"./ui/EditTable.cpp", "ui"},
        {"../../../tests/ui/OwnerTest.cpp", ""},
        {"/usr/include/c++/12/bits/stl_vector.h", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Owner_FolderOfFile(c.Path.c_str()), c.Folder) << c.Path;
}

}  // namespace
