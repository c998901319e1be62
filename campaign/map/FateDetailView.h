#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::View {

// What the fate overview frames: the fate list of one hero, or of the whole team being arranged. The list is
// the recruitment screens' fate preview, which sits above this feature; it implements this and is placed in
// the overview's layout under "chemistryPreviewView".
class IFatePreview {
public:
    virtual ~IFatePreview() = default;
    virtual void HeroInfo(std::shared_ptr<Hero::Model::HeroInfo> hero) = 0;
    virtual void ShowAllFate() = 0;
};

// The fate overview: a frame with a title around the fate preview.
class FateDetailView final : public Engine::Component {
    ZEL_COMPONENT(FateDetailView)

public:
    static constexpr const char* PrefabPath = "ui/map/fate_detail_view";
    static constexpr uint32_t WordCurrentFormationFate = 10100406;

    // Gives the hero to the preview.
    void SetFateDetail(std::shared_ptr<Hero::Model::HeroInfo> hero);
    // The fates of the heroes being arranged.
    void ShowAllFate();
    void OnClickClose();

    Engine::Ref<Engine::UILabel> label_current_formation_fate;
    // The layout's fate preview (the component under "chemistryPreviewView" that implements IFatePreview),
    // bound when the overview wakes; null when the layout holds none.
    Engine::Ref<Engine::Component> chemistryPreviewView;

protected:
    void Awake() override;

private:
    IFatePreview* Preview() const;
};

}  // namespace Zel::Map::View
