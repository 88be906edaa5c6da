#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Template.h"
#include "world/ObjectPooling.h"
#include "world/Tile.h"
#include "world/TilesGenerator.h"
#include "world/TilesRow.h"

// Small templates and a generator built from them, for driving the strip in a test scene.
namespace strip {

// A tile root with its surface as a child; the surface is what a hole switches off.
inline GameObject& TileTemplate(Scene& scene) {
    GameObject& root = scene.CreateObject("Tile");
    GameObject& surface = scene.CreateObject("Surface", &root.transform());
    root.AddComponent<Tile>().Renderer = &surface;
    return root;
}

// A bare object; its name tells what it is.
inline Template Marker(std::string name) {
    return [name](Scene& scene) -> GameObject& { return scene.CreateObject(name); };
}

struct Strip {
    ObjectPooling* pool = nullptr;
    TilesGenerator* generator = nullptr;
};

// A pool and a generator with tiny templates and a short strip; configure runs before the
// generator wakes, so it sees the settings when it builds.
inline Strip Build(Scene& scene, const std::function<void(TilesGenerator&)>& configure = {}) {
    Strip built;
    built.pool = &scene.CreateObject("Pool").AddComponent<ObjectPooling>();
    built.generator = &scene.CreateObject("Tiles").AddComponent<TilesGenerator>();
    TilesGenerator& generator = *built.generator;
    generator._objectPooling = built.pool;
    generator._tilePrefab = TileTemplate;
    generator._grassPrefab = Marker("Grass");
    generator._leavesPrefab = Marker("Leaves");
    generator._spirePrefab = Marker("Spire");
    generator._tileEventPrefab = Marker("Event");
    generator._amountZ = 60;
    if (configure) configure(generator);
    return built;
}

// A feature kind placed whenever its row has room: neither by interval nor dangerous, full chance.
inline TileFeatureData SureFeature(const std::string& key, bool pooled = true) {
    TileFeatureData feature;
    feature.Key = key;
    feature.Prefab = Marker(key);
    feature.RequiresPooling = pooled;
    feature.RequiresClearance = false;
    feature.SpawnChance = 1.0f;
    return feature;
}

inline float X(const Ref<Tile>& tile) {
    return tile->transform().Position().x;
}

// The tile's object is a feature of this key.
inline bool Holds(const Tile& tile, const std::string& name) {
    return tile.TileObject && tile.TileObject->name == name;
}

inline int CountHolding(const TilesRow& row, const std::string& name) {
    int count = 0;
    for (const Ref<Tile>& tile : row.Tiles) count += Holds(*tile, name) ? 1 : 0;
    return count;
}

inline int CountFeatures(const TilesRow& row) {
    int count = 0;
    for (const Ref<Tile>& tile : row.Tiles) count += tile->TileObject && tile->TileObjectIsFeature ? 1 : 0;
    return count;
}

// Row z of the strip, counted from the first row ever built.
inline const TilesRow& RowAt(const TilesGenerator& generator, int z) {
    const auto& rows = generator.GetTilesRows();
    const int first = generator.GetZ() - static_cast<int>(rows.size());
    return *rows[static_cast<size_t>(z - first)];
}

// Live objects of the scene with this name.
inline std::vector<GameObject*> ObjectsNamed(const Scene& scene, const std::string& name) {
    std::vector<GameObject*> found;
    for (const auto& object : scene.Objects()) {
        if (!object->IsDestroyed() && object->name == name) found.push_back(object.get());
    }
    return found;
}

}  // namespace strip
