/*
 * Lets Lua scripts read two kinds of home record: a player's information and the rows of the NPC
 * table. RegisterHomeScriptTypes hands over one function that binds both types to the interpreter
 * it is given. A script gets an NPC row through the static NpcData.GetNpcData and then reads its
 * fields through the getters bound for the row type. Nothing here binds a setter, which matters
 * because the rows are shared with the C++ side.
 */
#include "home/HomeScriptTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "home/HomePlayerInfo.h"
#include "home/NpcData.h"

namespace Zel::Home {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using Model::HomePlayerInfo;
using Model::NpcData;

// HomePlayerInfo (read only): guid, playerName, photoId, eGender, armyGroup, fightingCapacity,
// isActiveFashion, level, vipLevel, isFriend, isBlack, isApply, starLevel, wingLv, fashionLv, playerTitle,
// nationalID; info:ColorName()
void BindHomePlayerInfo(LuaInterpreter& lua) {
    using H = HomePlayerInfo;
    LuaClass cls = LuaClass::Of<H>("HomePlayerInfo");
    // A getter reads the field when the script asks, so it gives the record's present value and
    // not a copy from binding time. starLevel is cast to uint32_t so that it arrives as a plain
    // number. ColorName is bound as a method and ignores its arguments.
    cls.Get<H>("guid", [](H& h) { return LuaValue(h.guid); })
        .Get<H>("playerName", [](H& h) { return LuaValue(h.playerName); })
        .Get<H>("photoId", [](H& h) { return LuaValue(h.photoId); })
        .Get<H>("eGender", [](H& h) { return LuaValue(h.eGender); })
        .Get<H>("armyGroup", [](H& h) { return LuaValue(h.armyGroup); })
        .Get<H>("fightingCapacity", [](H& h) { return LuaValue(h.fightingCapacity); })
        .Get<H>("isActiveFashion", [](H& h) { return LuaValue(h.isActiveFashion); })
        .Get<H>("level", [](H& h) { return LuaValue(h.level); })
        .Get<H>("vipLevel", [](H& h) { return LuaValue(h.vipLevel); })
        .Get<H>("isFriend", [](H& h) { return LuaValue(h.isFriend); })
        .Get<H>("isBlack", [](H& h) { return LuaValue(h.isBlack); })
        .Get<H>("isApply", [](H& h) { return LuaValue(h.isApply); })
        .Get<H>("starLevel", [](H& h) { return LuaValue(static_cast<uint32_t>(h.starLevel)); })
        .Get<H>("wingLv", [](H& h) { return LuaValue(h.wingLv); })
        .Get<H>("fashionLv", [](H& h) { return LuaValue(h.fashionLv); })
        .Get<H>("playerTitle", [](H& h) { return LuaValue(h.playerTitle); })
        .Get<H>("nationalID", [](H& h) { return LuaValue(h.nationalID); })
        .Call<H>("ColorName", [](H& h, LuaArgs) { return LuaResults{LuaValue(h.ColorName())}; });
    lua.RegisterClass(std::move(cls));
}

// NpcData.GetNpcData(id) -> NpcData|nil; row.id, npcNameWordsId, rotation, model, weaponModel,
// modelHeight, modelRadius, openPanel, randomWordsIdArr, FunctionIDList, CoreSize
void BindNpcData(LuaInterpreter& lua) {
    using N = NpcData;
    // Copies the ids into a new list in the same order, so {3, 7} becomes a list of 3 and 7, and
    // an empty vector becomes an empty list and not nil. The getters below capture this helper by
    // value because they outlive this function.
    auto ids = [](const std::vector<uint32_t>& list) {
        return LuaValue(std::vector<LuaValue>(list.begin(), list.end()));
    };
    LuaClass cls = LuaClass::Of<N>("NpcData");
    // The position and the two box vectors of the row are not bound, so scripts cannot read them.
    // openPanel is a uint8_t and is widened to be passed as a number.
    cls.Get<N>("id", [](N& n) { return LuaValue(n.id); })
        .Get<N>("npcNameWordsId", [](N& n) { return LuaValue(n.npcNameWordsId); })
        .Get<N>("rotation", [](N& n) { return LuaValue(n.rotation); })
        .Get<N>("model", [](N& n) { return LuaValue(n.model); })
        .Get<N>("weaponModel", [](N& n) { return LuaValue(n.weaponModel); })
        .Get<N>("modelHeight", [](N& n) { return LuaValue(n.modelHeight); })
        .Get<N>("modelRadius", [](N& n) { return LuaValue(n.modelRadius); })
        .Get<N>("openPanel", [](N& n) { return LuaValue(static_cast<uint32_t>(n.openPanel)); })
        .Get<N>("randomWordsIdArr", [ids](N& n) { return ids(n.randomWordsIdArr); })
        .Get<N>("FunctionIDList", [ids](N& n) { return ids(n.FunctionIDList); })
        .Get<N>("CoreSize", [](N& n) { return LuaValue(n.CoreSize); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("NpcData");
    statics.StaticCall("GetNpcData", [](LuaArgs a) {
        // A call without an argument counts as id 0, which the next line turns into nil.
        const int64_t id = a.empty() ? 0 : a[0].AsInteger();
        // The range is tested before the cast because the cast drops the high bits: 4294967297
        // would become 1 and return the row of another NPC. Zero, negative and too large ids give
        // nil.
        auto row = id > 0 && id <= UINT32_MAX ? N::GetNpcData(static_cast<uint32_t>(id)) : nullptr;
        // The const is cast away because the class is bound for a plain NpcData; the getters only
        // read, so the table's row stays as loaded. The pointer still shares ownership of the row.
        return LuaResults{row ? LuaValue::Shared(std::const_pointer_cast<N>(row)) : LuaValue()};
    });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterHomeScriptTypes() {
    GameBase::Core::AddExposedTypes("Home", [](LuaInterpreter& lua) {
        BindHomePlayerInfo(lua);
        BindNpcData(lua);
    });
}

}  // namespace Zel::Home
