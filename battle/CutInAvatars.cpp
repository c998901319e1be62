#include "battle/CutInAvatars.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Battle::View {

void CutInAvatars::Reset(std::vector<uint32_t> heroIds) {
    _heroIds = std::move(heroIds);
    _heroTotalNum = static_cast<int32_t>(_heroIds.size());
    _currentHeroIndex = 0;
    _currentTime = 0;
}

void CutInAvatars::Step(float unscaledDeltaTime, Engine::SceneObject* avatarTemplate,
                        Engine::SceneObject* parent) {
    if (_currentHeroIndex >= _heroTotalNum)
        return;
    _currentTime += unscaledDeltaTime;
    if (_currentTime <= AVATAR_INTERVAL)
        return;
    AddAvatar(avatarTemplate, parent, _heroIds[static_cast<size_t>(_currentHeroIndex)]);
    _currentTime = 0;
    ++_currentHeroIndex;
}

Engine::SceneObject* CutInAvatars::AddAvatar(Engine::SceneObject* avatarTemplate, Engine::SceneObject* parent,
                                             uint32_t heroId) {
    if (!avatarTemplate || !parent)
        return nullptr;
    Engine::SceneObject* avatar = Engine::SceneObject::Instantiate(avatarTemplate, parent);
    avatar->name("avatar_" + std::to_string(heroId));
    avatar->SetActive(true);
    avatar->SetLayerRecursively(parent->layer());
    // The half-body picture: the hero row's body under "ani", on the avatar's layer.
    if (Engine::SceneObject* ani = avatar->Find("ani")) {
        auto row = Hero::Model::HeroData::GetHeroData(heroId);
        if (Engine::SceneObject* body = Hero::Model::HeroUtil::LoadHeroBodyB2(row.get())) {
            body->SetParent(ani, false);
            body->SetLayerRecursively(avatar->layer());
        }
    }
    if (auto* grid = parent->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    return avatar;
}

}  // namespace Zel::Battle::View
