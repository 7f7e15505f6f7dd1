#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// Assets by path. Templates (inactive object trees) and data assets are registered by the builders
// that make them from JSON; files are read from the asset root (assets/ next to the binary).
class Resources {
  public:
    static void SetAssetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& AssetRoot();
    static std::filesystem::path AssetPath(std::string_view relative);
    // Reads and parses a JSON file under the asset root; logs and yields nothing on failure.
    static std::optional<nlohmann::json> LoadJson(std::string_view relative);
    // Files of an asset folder with the given extension, sorted by name.
    static std::vector<std::filesystem::path> ListFiles(std::string_view folder, std::string_view extension);

    static GameObject* AddTemplate(const std::string& path, std::unique_ptr<GameObject> tmpl);
    static GameObject* Load(std::string_view path);
    template <class T>
    static T* Load(std::string_view path) {
        GameObject* go = Load(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Every template directly in a folder, sorted by name.
    static std::vector<GameObject*> LoadAll(std::string_view folder);
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (GameObject* go : LoadAll(folder))
            if (T* t = go->GetComponent<T>()) out.push_back(t);
        return out;
    }

    // Data assets: plain objects owned by the registry (configuration records and the like).
    static Object* AddAsset(const std::string& path, std::unique_ptr<Object> asset);
    static Object* LoadAsset(std::string_view path);
    template <class T>
    static T* LoadAsset(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    template <class T>
    static std::vector<T*> LoadAllAssets(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAllAssetsIn(folder))
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAllAssetsIn(std::string_view folder);

    // A folder whose content is built on first use (the builder registers templates or assets).
    static void AddFolderBuilder(const std::string& folder, std::function<void()> builder);

    static void Clear();
};

}  // namespace engine
