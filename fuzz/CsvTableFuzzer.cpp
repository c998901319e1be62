// Config tables: any text is split and bound to real row types, keyed and as a list; a table either binds or
// is refused with its log line.
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/CSVTable.h"
#include "game/FunctionData.h"
#include "game/NationalData.h"
#include "game/PlayerExpData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    using namespace Zel::Game;
    CSVTable table;
    if (!table.Load("fuzz", std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    (void)table.BindByKey<uint32_t, PlayerExpData>(PlayerExpData::Bindings(), PlayerExpData::KEY);
    (void)table.BindByKey<uint32_t, FunctionData>(FunctionData::Bindings(), FunctionData::KEY);
    (void)table.Bind<NationalData>(NationalData::Bindings());
    return 0;
}
