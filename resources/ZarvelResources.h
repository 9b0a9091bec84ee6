#pragma once

// Registers ":/weapons/<slot>.bmp" and ":/icon/zarvel.png". Static linking
// drops resources nobody refers to, so the program calls this once at start.
void loadZarvelResources();
