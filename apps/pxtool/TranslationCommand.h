#pragma once
// `pxtool translation export|import`: a game's lines as a spreadsheet for translators, and back.

int TranslationCommand(int argc, char** argv);
