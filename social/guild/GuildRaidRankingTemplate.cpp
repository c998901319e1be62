/*
 * Fills one ranking row from a rank record. The place decides between a medal with a highlight and
 * a plain number, and the other labels are filled either way.
 */
#include "social/guild/GuildRaidRankingTemplate.h"

#include "engine/ui/UISprite.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "social/guild/GuildText.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
}

void GuildRaidRankingTemplate::SetData(const Protocol::ClientRank& rank) {
    Engine::SceneObject* self = gameObject();
    const uint32_t place = rank.rank();
    U::Text(U::Get<Engine::UILabel>(self, "lbLeader"), "");
    U::Text(U::Get<Engine::UILabel>(self, "lbName"), PlainText(rank.playername()));
    U::Show(self->Find("spMedal"), place < 4);
    U::Show(self->Find("lbPlace"), place > 3);
    UI::UIUtil::SetHeroPhoto(U::Get<Engine::UISprite>(self, "spPhoto"), rank.photo());
    // The highlights go off first, so a row filled again with another place does not keep its old
    // one.
    for (int i = 1; i <= HIGHLIGHTS; ++i) U::Show(self->Find("effect" + std::to_string(i)), false);
    // Place 2 uses the sprite "paihangbang_no2_icon" and turns on "effect2"; place 5 writes its
    // number into the label instead.
    if (place >= 1 && place <= 3) {
        if (auto* medal = U::Get<Engine::UISprite>(self, "spMedal"))
            medal->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
        U::Show(self->Find("effect" + std::to_string(place)), true);
    } else {
        U::Word(U::Get<Engine::UILabel>(self, "lbPlace"), 14410040, place);
    }
    U::Word(U::Get<Engine::UILabel>(self, "lbValue"), 14410041, rank.value());
}

}  // namespace Zel::Guild::View
