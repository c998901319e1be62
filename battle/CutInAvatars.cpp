/*
 * Adds hero avatars to a cut-in band, either timed through Step or directly through AddAvatar.
 * Step keeps no state of its own: it works on the caller's index and time, which the caller resets
 * to start a new row.
 */
#include "battle/CutInAvatars.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Battle::View {

void CutInAvatars::Step(float unscaledDeltaTime, int32_t heroTotalNum, int32_t& currentHeroIndex,
                        float& currentTime, const std::vector<uint32_t>& heroIds,
                        Engine::SceneObject* avatarTemplate, Engine::UIGrid* parent) {
    if (currentHeroIndex < 0 || currentHeroIndex >= heroTotalNum)
        return;
    currentTime += unscaledDeltaTime;
    // The interval must be exceeded. With frames of 0.15 s the first avatar comes at 0.30 s.
    if (currentTime <= AVATAR_INTERVAL)
        return;
    if (static_cast<size_t>(currentHeroIndex) < heroIds.size())
        AddAvatar(avatarTemplate, parent, heroIds[static_cast<size_t>(currentHeroIndex)]);
    // The surplus is dropped, not carried over, so one call shows at most one avatar even after a
    // long frame. The index moves on even when the list has no entry for it, so the row still
    // comes to its end.
    currentTime = 0;
    ++currentHeroIndex;
}

Engine::SceneObject* CutInAvatars::AddAvatar(Engine::SceneObject* avatarTemplate, Engine::UIGrid* parent,
                                             uint32_t heroId) {
    if (!avatarTemplate || !parent)
        return nullptr;
    Engine::SceneObject* row = parent->gameObject();
    Engine::SceneObject* avatar = Engine::SceneObject::Instantiate(avatarTemplate, row);
    avatar->name("avatar_" + std::to_string(heroId));
    avatar->SetActive(true);
    avatar->SetLayerRecursively(row->layer());
    // The half-body picture: the hero row's body under "ani", on the avatar's layer.
    if (Engine::SceneObject* ani = avatar->Find("ani")) {
        auto row = Hero::Model::HeroData::GetHeroData(heroId);
        if (Engine::SceneObject* body = Hero::Model::HeroUtil::LoadHeroBodyB2(row.get())) {
            body->SetParent(ani, false);
            // The body joined after the avatar's layer was set, so it needs the layer given again.
            body->SetLayerRecursively(avatar->layer());
        }
    }
    parent->Reposition();
    return avatar;
}

}  // namespace Zel::Battle::View
