#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/StageMapData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class UIBoxCollider;
class UITexture;
}  // namespace Engine

namespace Zel::MapNew::View {

class MapChestNode;
class MapStageNode;

// One page of the chapter map: the chapter's background, the track's overlay, the dotted route, the stage
// nodes and the in-map chests of one track, placed from the stored page layout of that track. Children:
// "texBg", "texSandBox", "routeNode", "effectCloudNode", and the hidden copies "templateRoute",
// "templateStage", "templateChest".
class MapTemplate final : public Engine::Component {
    ZEL_COMPONENT(MapTemplate)

public:
    static constexpr const char* DEFAULT_BG = "texture_embed/chapter_defaultbg";
    static constexpr const char* CLOUD_EFFECT = "ui_mapcloud";

    void SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, Game::EMapSubType type, float width,
                 float height);
    void RefreshBackGround(Game::EMapSubType type);
    void RefreshNodes();
    void RefreshChapterMapChestAtIndex(int32_t index);
    Engine::SceneObject* GetNewestMap(Game::EMapSubType type) const;
    Engine::SceneObject* GetMapAtIndex(int32_t index) const;
    Engine::SceneObject* GetStageChestAtIndex(int32_t index) const;
    Engine::SceneObject* GetLevelUpNewHandMap(uint32_t mapId) const;
    void ClickMapChest(MapChestNode* node);

    const std::shared_ptr<Model::ChapterInfo>& ChapterInfo() const { return _chapterInfo; }
    bool ShouldRefreshWhenVisible() const { return _shouldRefreshWhenVisible; }
    void MarkAsShouldRefresh() { _shouldRefreshWhenVisible = true; }
    Game::EMapSubType MapType() const { return _mapType; }
    const std::vector<Engine::Ref<MapStageNode>>& Maps() const { return _maps; }
    const std::vector<Engine::Ref<MapChestNode>>& MapChests() const { return _mapChests; }

    Engine::Ref<Engine::SceneObject> templateRoute, templateStage, templateChest, routeNode, effectCloudNode;
    Engine::Ref<Engine::UITexture> texBg, texSandBox;
    Engine::Ref<Engine::UIBoxCollider> maskCollider;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::SceneObject* PlaceCopy(Engine::SceneObject* templ, Engine::Vector3 position) const;

    std::vector<Engine::Ref<MapStageNode>> _maps;
    std::vector<Engine::Ref<MapChestNode>> _mapChests;
    bool _shouldRefreshWhenVisible = false;
    std::shared_ptr<Model::ChapterInfo> _chapterInfo;
    Game::EMapSubType _mapType = Game::EMapSubType::Null;
    std::shared_ptr<Model::StageMapData> sData;
};

}  // namespace Zel::MapNew::View
