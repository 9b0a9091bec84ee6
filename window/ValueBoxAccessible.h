// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// What screen readers are told of a value box: its text and selection as of any line edit,
// and the label or picture of its row as its label, which Qt finds only for the one box a
// label is the buddy of. Made once, from the first box.
void installValueBoxAccessibility();
