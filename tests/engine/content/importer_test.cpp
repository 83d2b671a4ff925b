/*
 * Tests importers, which turn files of other formats into data assets. A toy importer is
 * registered for one extension and counts its calls, so the tests can tell a cached result from a
 * fresh read. They cover success, a missing file and a path whose dot belongs to a folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

// Shared by all tests in the process, so the fixture resets it.
int imports = 0;

// A made-up non-JSON format: the file's text becomes the item's id.
std::unique_ptr<DataAsset> ImportNote(const std::string& file, std::string_view) {
  // Counted before the file is opened, so failed imports count too; the missing-file test relies
  // on this.
  ++imports;
  std::ifstream in(file);
  if (!in) throw ContentError(file, "", "cannot read the note");
  std::stringstream text;
  text << in.rdbuf();
  auto item = std::make_unique<Item>();
  item->id = text.str();
  return item;
}

class ImporterTest : public ContentTest {
 protected:
  ImporterTest() {
    Content::RegisterImporter(".note", &ImportNote);
    imports = 0;
  }
};

TEST_F(ImporterTest, AFileWithARegisteredExtensionIsImportedOnceAndNamedByField) {
  Item* note = content.Load<Item>("Datas/Notes/hello.note");
  EXPECT_EQ(note->id, "quill");
  EXPECT_EQ(note->path(), "Datas/Notes/hello.note");
  EXPECT_EQ(note->typeName(), "Item");
  EXPECT_EQ(note->loads, 1) << "OnLoaded runs for imported assets too";
  EXPECT_EQ(content.Load<Shop>("Datas/NoteShop")->featured, note);
  EXPECT_EQ(imports, 1);
}

TEST_F(ImporterTest, AFailedImportFailsAgainWithoutRereading) {
  EXPECT_THROW(content.Load<Item>("Datas/Notes/missing.note"), ContentError);
  EXPECT_THROW(content.Load<Item>("Datas/Notes/missing.note"), ContentError);
  // One call for two failing loads: the failure itself is remembered.
  EXPECT_EQ(imports, 1);
}

TEST_F(ImporterTest, ADotInAFolderNameIsNotAnExtension) {
  // "Datas/v1.note/Sword" names a JSON file under a folder, not a note.
  EXPECT_THROW(content.Load<Item>("Datas/v1.note/Sword"), ContentError);
  // Zero shows that the importer was never tried.
  EXPECT_EQ(imports, 0);
}

}  // namespace
}  // namespace engine::test
