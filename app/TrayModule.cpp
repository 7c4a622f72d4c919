// The tray module's one export.

#include "TrayModule.h"
#include "TrayMain.h"
#include "engine/ConvertEngine.h"

KELVO_MODULE_EXPORT const kelvo::TrayEntry kelvo_tray_entry = {
    .main = kelvo::trayMain,
};
