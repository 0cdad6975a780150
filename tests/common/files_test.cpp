/*
 * Puts the saved record, the model dump and the model's run through a TestHost's documents folder
 * and checks what ends up on disk. Damaged contents are planted with writeDocument, an AppData
 * built over the shared Data reads them, and save() writes the record back, so the order of
 * planting, constructing and saving decides what a test sees. The last tests compare model runs as
 * JSON, which also shows how a number that JSON cannot hold is written.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "common/app_data.h"
#include "common/model_files.h"
#include "sim/pop_dyn.h"
#include "sim/run_module.h"
#include "support/test_host.h"

namespace quorvane {
namespace {

using nlohmann::json;

class FilesTest : public testing::Test {
 protected:
  // value() throws when nothing was loaded, so a missing document ends the test.
  json document(const char* name) { return data.loadJSONData(name).value(); }

  TestHost host;
  // Built over host, which therefore has to be declared first.
  Data data{host};
};

/// A record that cannot be read is kept beside the new one, byte for byte, before it is replaced.
TEST_F(FilesTest, ADamagedRecordGivesThatOfAFirstStartAndIsKeptAside) {
  const json firstStart =
      json::parse(R"({"chapterUnlockedData":[true],"levelUnlockedData":[true]})");
  // Nested 200,000 deep, which could exhaust the stack of a parser that recurses once for each
  // level.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  struct Damaged {
    std::string contents;
    /// Whether it is kept: it is no record, and not empty.
    bool kept;
  };
  const Damaged damaged[] = {
      {"", false},
      {R"({"quoteShown": tr)", true},
      {std::string("\xff\xfe\0\x01", 4), true},
      {"5", true},
      {R"({"levelUnlockedData": [true, true]} x)", true},
      {"{}", false},
      {R"({"quoteShown": 1, "levelUnlockedData": {"2": true}, "chapterUnlockedData": [0, "x"]})",
       false},
      {deep, true},
      {R"({"helpShown": )" + deep + R"(, "levelUnlockedData": )" + deep + "}", false},
  };
  const std::filesystem::path copy = host.documents() / AppData::unreadableFileName;
  for (const auto& [contents, kept] : damaged) {
    // The copy from the case before would otherwise be found by a case that expects none.
    std::filesystem::remove(copy);
    host.writeDocument(AppData::fileName, contents, Durability::buffered);
    AppData appData(data);
    // Looked up before save(), so it is the constructor that has to make the copy.
    EXPECT_EQ(host.readFile(Folder::documents, AppData::unreadableFileName),
              kept ? std::optional(contents) : std::nullopt)
        << contents.substr(0, 40);
    host.writeDocument(AppData::fileName, contents, Durability::buffered);  // And again meanwhile.
    EXPECT_TRUE(appData.save());
    EXPECT_EQ(document(AppData::fileName), firstStart) << contents.substr(0, 40);
  }
}

TEST_F(FilesTest, ADamagedRecordThatCannotBeKeptAsideIsNotReplaced) {
  host.writeDocument(AppData::fileName, "[true", Durability::buffered);
  // A directory that is not empty holds the copy's name, so no file can be put there.
  std::filesystem::create_directories(host.documents() / AppData::unreadableFileName / "taken");
  AppData appData(data);
  EXPECT_FALSE(appData.save());
  EXPECT_EQ(host.readFile(Folder::documents, AppData::fileName), "[true");
}

TEST_F(FilesTest, ARecordKeepsItsSoundKeys) {
  // The empty array is no value for helpShown, so that key is dropped; the null level becomes
  // false and the absent chapters get their first-start value.
  host.writeDocument(
      AppData::fileName,
      R"({"termsAgreed": true, "helpShown": [], "levelUnlockedData": [true, null, true]})",
      Durability::buffered);
  AppData(data).save();
  EXPECT_EQ(document(AppData::fileName), json::parse(R"({"termsAgreed": true,
      "chapterUnlockedData": [true], "levelUnlockedData": [true, false, true]})"));
}

TEST_F(FilesTest, ASaveThatFailsPartWayLeavesTheEarlierRecordWhole) {
  host.flushes = true;
  AppData appData(data);
  appData.quoteShown = true;
  ASSERT_TRUE(appData.save());

  // The file opens, but takes only ten bytes, as on a full disk.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The hard limit stays as it was, since without privileges a lowered one could not be raised
  // again.
  const rlimit tight{10, usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  appData.termsAgreed = true;
  const bool saved = appData.save();
  // The limit holds for the whole process, so it is lifted before a failed check has to be
  // reported.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(AppData(data).quoteShown);
  EXPECT_FALSE(AppData(data).termsAgreed);
  // The record stands alone in the folder: the failed save leaves no partly written file beside
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host.documents()), {}), 1);
}

TEST_F(FilesTest, TheShippedBaselineIsTheModelsDefaultRun) {
  EXPECT_EQ(runToJson(*loadBaselineRun(data)), runToJson(*runOnce(popDyn())));
}

TEST_F(FilesTest, TheRunAndTheModelAreWrittenAsValidJson) {
  ModelClass model = popDyn();
  setInput(model, VariableKey::resourceCapacity, 0);
  // Comes before the run, which takes the model by move.
  saveModelDump(data, model);
  saveRun(data, *runOnce(std::move(model)));

  EXPECT_EQ(document(runFileName)["1"]["population"], 1900);
  // at() throws for a missing key, which operator[] would turn into a null and let pass.
  EXPECT_TRUE(document(runFileName)["1"].at("resourceStressRatio").is_null());
  json dump = document(modelDumpFileName);
  EXPECT_EQ(dump["auxCount"], 6);
  EXPECT_EQ(dump["vars"]["population"], json::parse(R"({"name": "population", "type": "stock",
      "init": 2000, "inflows": ["birthRate"], "outflows": ["deathRate"],
      "factors": ["birthRate", "deathRate"]})"));
  EXPECT_EQ(dump["vars"]["deathMultiplier"]["outputArray"][10], 5);
}

}  // namespace
}  // namespace quorvane
