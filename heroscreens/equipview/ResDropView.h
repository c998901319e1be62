#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::MapNew::Model {
class MapData;
}
namespace Zel::Shop::Model {
class ShopData;
}

namespace Zel::Equip::View {

// One line naming where a resource drops (a campaign stage, a shop or a plain text) with a go button.
class ResDropView final : public Engine::Component {
    ZEL_COMPONENT(ResDropView)

public:
    enum class EDropType : uint32_t { Map = 1, Shop = 2, Words = 3 };
    struct DropData {
        EDropType type = EDropType::Words;
        uint32_t subID = 0;
    };

    static constexpr uint32_t WordChapter = 10250015;
    static constexpr uint32_t WordOpen = 10250016;
    static constexpr uint32_t WordLocked = 10250020;
    static constexpr uint32_t WordGoLocked = 10250021;
    static constexpr uint32_t GENERAL_SHOP = 37;

    // What the campaign and the shops answer (they stand above the hero screens and install these); without
    // them a stage counts as open, a shop line is empty and the go button does nothing.
    ZEL_HOOK static thread_local std::function<bool(uint32_t mapId)> stageLocked;
    ZEL_HOOK static thread_local std::function<void(Game::EMapSubType, uint32_t chapterId, uint32_t mapId)>
        openChapter;
    ZEL_HOOK static thread_local std::function<std::shared_ptr<const Shop::Model::ShopData>(uint32_t shopId)>
        shopRow;
    ZEL_HOOK static thread_local std::function<uint32_t(const Shop::Model::ShopData& row)> shopNameWord;
    ZEL_HOOK static thread_local std::function<void(uint32_t functionType)> openShop;

    void Data(const DropData& data);
    const std::optional<DropData>& Data() const { return _data; }
    const std::shared_ptr<const Shop::Model::ShopData>& ShopRow() const { return sd; }
    void ClickGetWayHandler();

protected:
    void Awake() override;

private:
    void Bind();
    std::string ChapterText() const;

    std::optional<DropData> _data;
    std::shared_ptr<const MapNew::Model::MapData> md;
    std::shared_ptr<const Shop::Model::ShopData> sd;
    Engine::Ref<Engine::UILabel> describe;
    Engine::Ref<Engine::SceneObject> sv;
    bool m_bound = false;
};

}  // namespace Zel::Equip::View
