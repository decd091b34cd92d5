#pragma once
// Registers the platform classes that window descriptions may name: TForm,
// TImage, TLabel, TListBox and TTimer. Safe to call more than once.
void RegisterStandardClasses();
