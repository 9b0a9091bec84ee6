#pragma once

// Registers ":/weapons/<slot>.bmp", ":/icon/zarvel.png" and the window's fonts.
// Static linking drops resources nobody refers to, so the program calls this once at
// start, after the application object exists.
void loadZarvelResources();
