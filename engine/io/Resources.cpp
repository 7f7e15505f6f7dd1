/*
 * Holds object trees and data assets by path, and reads files below an asset root. The registry
 * owns what is added and hands out raw pointers, which last until the same path is added again or
 * Clear runs. A lookup first runs the builder waiting for that folder, so content is made on
 * demand; what is still absent gives null or an empty list.
 */
#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The transparent std::less lets find take a string_view without building a string, and the
// ordered maps give the LoadAll lists their sorting.
struct State {
    fs::path root;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    std::map<std::string, std::function<void()>, std::less<>> builders;
};
State& S() {
    static State s;
    return s;
}

fs::path DefaultRoot() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        // readlink does not terminate the text; the size passed to it leaves room for this byte.
        buf[n] = 0;
        fs::path exe(buf);
        // Walks up from the binary: for /a/build/bin/game it tries /a/build/bin/assets,
        // /a/build/assets, then /a/assets. The filesystem root itself is not tried.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets")) return dir / "assets";
        }
    }
    return fs::path(PARAPET_SOURCE_DIR) / "assets";
}

// "ui/menu/Button" gives "ui/menu"; a path without a slash gives an empty folder.
std::string Folder(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

void RunBuilderFor(std::string_view folder) {
    auto& b = S().builders;
    auto it = b.find(folder);
    if (it == b.end()) return;
    // The builder is taken out of the map before it runs, so one that loads from its own folder
    // does not start itself again.
    auto fn = std::move(it->second);
    b.erase(it);
    fn();
}
}  // namespace

void Resources::SetAssetRoot(const fs::path& root) { S().root = root; }

const fs::path& Resources::AssetRoot() {
    // An empty root means not chosen yet, so the search runs on first use and its result is kept.
    if (S().root.empty()) S().root = DefaultRoot();
    return S().root;
}

fs::path Resources::AssetPath(std::string_view relative) {
    return AssetRoot() / fs::path(std::string(relative));
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view relative) {
    std::string error;
    auto text = FileUtil::ReadAll(AssetPath(relative), JsonText::MAX_BYTES, &error);
    if (!text) {
        Debug::LogError("[Resources] missing asset " + std::string(relative) + " (" + error + ")");
        return std::nullopt;
    }
    nlohmann::json doc = JsonText::Parse(*text, &error);
    if (doc.is_discarded()) {
        Debug::LogError("[Resources] malformed asset " + std::string(relative) + ": " + error);
        return std::nullopt;
    }
    return doc;
}

std::vector<fs::path> Resources::ListFiles(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    fs::path dir = AssetPath(folder);
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

GameObject* Resources::AddTemplate(const std::string& path, std::unique_ptr<GameObject> tmpl) {
    GameObject* raw = tmpl.get();
    S().templates[path] = std::move(tmpl);
    return raw;
}

GameObject* Resources::Load(std::string_view path) {
    // Only the builder of the exact parent folder runs: loading "ui/menu/Button" does not start
    // one registered for "ui".
    RunBuilderFor(Folder(path));
    auto it = S().templates.find(path);
    return it == S().templates.end() ? nullptr : it->second.get();
}

std::vector<GameObject*> Resources::LoadAll(std::string_view folder) {
    RunBuilderFor(folder);
    std::vector<GameObject*> out;
    std::string prefix = std::string(folder) + "/";
    // For folder "ui" the prefix is "ui/": "ui/Button" is taken, while "ui/menu/Button" has a
    // further slash and is left out.
    for (auto& [path, go] : S().templates)
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
            out.push_back(go.get());
    return out;
}

Object* Resources::AddAsset(const std::string& path, std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    S().assets[path] = std::move(asset);
    return raw;
}

Object* Resources::LoadAsset(std::string_view path) {
    RunBuilderFor(Folder(path));
    auto it = S().assets.find(path);
    return it == S().assets.end() ? nullptr : it->second.get();
}

std::vector<Object*> Resources::LoadAllAssetsIn(std::string_view folder) {
    RunBuilderFor(folder);
    std::vector<Object*> out;
    std::string prefix = std::string(folder) + "/";
    for (auto& [path, a] : S().assets)
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
            out.push_back(a.get());
    return out;
}

void Resources::AddFolderBuilder(const std::string& folder, std::function<void()> builder) {
    // A second builder for a folder replaces one that has not run yet.
    S().builders[folder] = std::move(builder);
}

void Resources::Clear() {
    // The asset root is kept.
    S().templates.clear();
    S().assets.clear();
    S().builders.clear();
}

}  // namespace engine
