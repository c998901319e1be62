/*
 * Shows one star chest in the state that SetData works out afresh from the star counts and the
 * taken flag, with picture and effect to match.
 */
#include "campaign/mapnew/ChapterChestSubView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/UIMgr.h"

namespace Zel::MapNew::View {

void ChapterChestSubView::Awake() {
    chestPic = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("chestPic");
    lbRequireStar = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbRequireStar");
    canOpenEffect = gameObject()->Find("canOpenEffect");
}

void ChapterChestSubView::SetData(int32_t index, int32_t gotStar, int32_t requireStar, bool taken) {
    _index = index;
    gameObject()->SetActive(true);
    if (lbRequireStar)
        lbRequireStar->text(std::to_string(requireStar));
    // Picture names count from 1: index 0 shows icon_baoxiang_guan1, or icon_baoxiang_kai1 once
    // taken.
    const std::string number = std::to_string(index + 1);
    // Too few stars is tested first, so with 5 of 6 stars the chest is locked even if taken is
    // set.
    if (gotStar < requireStar) {
        _stat = StatLocked;
        if (chestPic)
            chestPic->spriteName("icon_baoxiang_guan" + number);
        if (canOpenEffect)
            canOpenEffect->SetActive(false);
    } else if (taken) {
        _stat = StatTaken;
        if (chestPic)
            chestPic->spriteName("icon_baoxiang_kai" + number);
        if (canOpenEffect)
            canOpenEffect->SetActive(false);
    } else {
        _stat = StatCanOpen;
        if (chestPic)
            chestPic->spriteName("icon_baoxiang_guan" + number);
        if (canOpenEffect) {
            // The effect is added only when a UIMgr exists, but the mount is switched on either
            // way.
            UI::UIMgr* ui = UI::UIMgr::Instance();
            if (ui)
                ui->AddEffect(canOpenEffect.get(), CAN_OPEN_EFFECT, ui->Get(CHAPTER_INFO_VIEW), true);
            canOpenEffect->SetActive(true);
        }
    }
}

}  // namespace Zel::MapNew::View
