/*
 * Checks that saved settings survive restarts, broken saves and damaged files, and how Application
 * picks its data folder and filters addresses. Each settings test works in a temporary folder of
 * its own. It writes through one store or runtime and reads through a new one on the same path, so
 * the values checked come from the file and not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Owns a new folder and removes it with all its contents at the end of its scope. Declare it
// before the store or runtime that writes there, so that it is destroyed after them.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp writes the final name over the six X in the buffer it is given, so the string
        // has to be a writable variable.
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
};
}  // namespace

TEST(PlayerPrefs, ValuesSurviveARestartAndKeepTheirTypes) {
    TempDir dir;
    {
        RuntimeOptions options;
        options.dataPath = dir.path;
        // Ends with the block, so the second runtime starts alone and has to load its values from
        // the file.
        Runtime rt(std::move(options));
        PlayerPrefs::SetInt("UMP_isPersonalized", 0);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("RemoteValues", "{\"a\":1}");
        PlayerPrefs::SetInt("gone", 3);
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::Save();
    }
    RuntimeOptions options;
    options.dataPath = dir.path;
    Runtime rt(std::move(options));
    // The default differs from the saved value, so a lost key would show: 0 was stored, and 1
    // would come back if it were missing.
    EXPECT_EQ(PlayerPrefs::GetInt("UMP_isPersonalized", 1), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("RemoteValues"), "{\"a\":1}");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7) << "a float key is no int";
    EXPECT_EQ(PlayerPrefs::GetString("missing", "x"), "x");
}

TEST(PlayerPrefs, AnInterruptedSaveLeavesThePreviousFile) {
    TempDir dir;
    fs::path file = dir.path / "playerprefs.json";
    {
        PlayerPrefsStore store(file);
        store.SetInt("privacy", 1);
        ASSERT_TRUE(store.Save());
    }
    {
        PlayerPrefsStore store(file);
        store.SetInt("privacy", 2);
        // A switch for the whole process: left on, it would also stop the saves of later tests
        // before their rename.
        testing_hooks::stopBeforeRename = true;
        store.Save();  // the game "dies" after the temporary file is written
        testing_hooks::stopBeforeRename = false;
    }
    PlayerPrefsStore again(file);
    // The save writes a temporary file and then renames it over the real one. Stopped in between,
    // the real file still holds the 1 of the first save.
    EXPECT_EQ(again.GetInt("privacy"), 1);
}

TEST(PlayerPrefs, ACorruptFileIsKeptAsideAndTheGameStartsEmpty) {
    // In turn: JSON cut short, valid JSON that is no object, an object whose value is a list, and
    // bytes that are not valid UTF-8.
    for (const char* bad : {"{\"privacy\": 1", "[1,2,3]", "{\"a\": [1]}", "\xff\xfe"}) {
        TempDir dir;
        fs::path file = dir.path / "playerprefs.json";
        std::ofstream(file) << bad;
        LogCapture log;
        PlayerPrefsStore store(file);
        EXPECT_FALSE(store.HasKey("privacy")) << bad;
        EXPECT_TRUE(log.Contains("settings file")) << bad;
        // Has to end the test when the file is missing, because the next line dereferences what
        // ReadFile returns.
        ASSERT_TRUE(fs::exists(dir.path / "playerprefs.json.corrupt")) << bad;
        EXPECT_EQ(*ReadFile(dir.path / "playerprefs.json.corrupt"), bad);
        store.SetInt("privacy", 1);
        EXPECT_TRUE(store.Save());
        // A new store reads the file again, which shows that the save after the damage produced a
        // readable one.
        EXPECT_EQ(PlayerPrefsStore(file).GetInt("privacy"), 1);
    }
}

TEST(Application, DataFolderComesFromTheCommandLineThenTheEnvironment) {
    EXPECT_EQ(ResolvePersistentDataPath("/tmp/given"), fs::path("/tmp/given"));
    ::setenv("BRICKLANE_DATA_DIR", "/tmp/from-env", 1);
    // Environment variables belong to the whole process, so each is removed after its check to
    // keep it out of the next one.
    EXPECT_EQ(ResolvePersistentDataPath(), fs::path("/tmp/from-env"));
    ::unsetenv("BRICKLANE_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // The general data folder gets a subfolder for the game, whereas the game's own variable above
    // is taken as the folder itself.
    EXPECT_EQ(ResolvePersistentDataPath(), fs::path("/tmp/xdg/bricklane-haulers"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST(Application, OnlyWebAndStoreAddressesAreOpened) {
    LogCapture log;
    Runtime rt;
    int refused = 0;
    for (const char* url :
         {"https://example.org/privacy", "market://details?id=x", "file:///etc/passwd",
          "javascript:alert(1)", "; rm -rf ~", "http://ok\n--flag"}) {
        // The capture keeps all lines since its start, so the difference before and after tells
        // whether this one address was refused.
        int before = log.Count("refused");
        Application::OpenURL(url);
        refused += log.Count("refused") - before;
    }
    // Two of the six pass, https and market. Refused are two other schemes, a text with no scheme,
    // and an http address with a line break in it, so a permitted scheme alone is not enough.
    EXPECT_EQ(refused, 4);
}
