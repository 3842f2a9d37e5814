// The error catalogue against the code and the booted system: every id the
// C++ sources raise is listed, and `system/error` holds the catalogue's
// categories and errors in the catalogue's order.
#include "eval/error_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "boot_once.h"
#include "core/scope.h"
#include "core/symbol.h"
#include "text/text.h"

namespace kelvo {
namespace {

// Every string literal handed to raise_error or to a path fault in src/,
// with the file it is in.
std::vector<std::pair<std::string, std::string>> raised_in_sources() {
    static const std::regex raised(R"re((raise_error|fail)\(\s*(fault,\s*)?"([^"]+)")re");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(KELVO_SOURCE_DIR "/src")) {
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        std::string body = text.str();
        for (std::sregex_iterator m(body.begin(), body.end(), raised), end; m != end; ++m)
            found.emplace_back((*m)[3].str(), entry.path().filename().string());
        if (body.find("raise_expect_arg(") != std::string::npos)
            found.emplace_back("expect-arg", entry.path().filename().string());
    }
    return found;
}

TEST(ErrorCatalogue, EveryRaisedIdIsListed) {
    auto raised = raised_in_sources();
    ASSERT_FALSE(raised.empty()) << "no raise_error found under " KELVO_SOURCE_DIR;
    for (const auto& [id, file] : raised)
        EXPECT_NE(raised_error(id.c_str()), nullptr) << id << " raised in " << file;
}

// The names of an object's fields after `self`.
std::vector<std::string> field_names(const Value& object) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < object.object->count; i++) {
        std::string name = object.object->names[i]->name;
        if (name != "self") names.push_back(name);
    }
    return names;
}

TEST(ErrorCatalogue, SystemErrorFollowsTheCatalogue) {
    boot_once();
    Value* system = scope_find(g_root_scope, intern("system"));
    ASSERT_TRUE(system && system->type == Type::Object);
    Value* errors = scope_find(system->object, intern("error"));
    ASSERT_TRUE(errors && errors->type == Type::Object);

    // The catalogue as the booted object lays it out: category names in
    // order, each with its error ids in order.
    std::vector<std::string> expected_categories;
    std::vector<std::vector<std::string>> expected_ids;
    int count = 0;
    const CatalogueEntry* entries = error_catalogue(count);
    for (int i = 0; i < count; i++) {
        if (!entries[i].id) {
            expected_categories.push_back(entries[i].category);
            expected_ids.emplace_back();
        } else {
            expected_ids.back().push_back(entries[i].id);
        }
    }

    std::vector<std::string> categories = field_names(*errors);
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.front(), "comment");
    categories.erase(categories.begin());
    EXPECT_EQ(categories, expected_categories);
    for (size_t c = 0; c < categories.size() && c < expected_categories.size(); c++) {
        Value* category = scope_find(errors->object, intern(categories[c].c_str()));
        ASSERT_TRUE(category);
        if (category->type != Type::Object) {
            EXPECT_TRUE(expected_ids[c].empty()) << categories[c];
            continue;
        }
        std::vector<std::string> ids = field_names(*category);
        // code and type come first
        ASSERT_GE(ids.size(), 2u) << categories[c];
        EXPECT_EQ(ids[0], "code");
        EXPECT_EQ(ids[1], "type");
        ids.erase(ids.begin(), ids.begin() + 2);
        EXPECT_EQ(ids, expected_ids[c]) << categories[c];
    }
}

// Error codes count up within each category from its base code, and every
// raised id has a category of the catalogue and a code in its range.
TEST(ErrorCatalogue, CodesFollowTheCategories) {
    int count = 0;
    const CatalogueEntry* entries = error_catalogue(count);
    std::map<std::string, int> bases;
    int base = -1, next = -1;
    for (int i = 0; i < count; i++) {
        if (!entries[i].id) {
            base = next = entries[i].code;
            bases[entries[i].category] = base;
            continue;
        }
        EXPECT_EQ(entries[i].code, next++) << entries[i].id;
        EXPECT_GE(entries[i].code, base);
    }
    int raised_count = 0;
    const RaisedError* raised = raised_errors(raised_count);
    for (int i = 0; i < raised_count; i++) {
        auto category = bases.find(raised[i].category);
        ASSERT_NE(category, bases.end()) << raised[i].raised;
        EXPECT_GE(raised[i].code, category->second) << raised[i].raised;
        EXPECT_LT(raised[i].code, category->second + 100) << raised[i].raised;
    }
}

}  // namespace
}  // namespace kelvo
