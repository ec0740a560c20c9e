#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace plexar::test {

TempDir::TempDir()
{
    // mkdtemp replaces the X's in place, so the text must be writable and afterwards holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "plexar-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Without the owner's rights on the folder, which a test may have taken away, its entries
    // could not be removed. Errors go into a code because a destructor must not throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace plexar::test
