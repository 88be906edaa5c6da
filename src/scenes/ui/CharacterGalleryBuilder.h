#pragma once

class ChosenFigure;
class PanelGroup;
class Scene;
class SettingMenu;
class Transform;

// The menu's gallery of characters, switched off until the Characters button opens it: a drawn
// card for each character (its figure, its name, its price or "Owned" or "Chosen", the chosen one
// outlined in gold), the wallet, a line saying what the last pick did, and a Back button to the
// panel given. Run by a CharacterGallery; the figure, when given, is the title's.
class CharacterGalleryBuilder {
public:
    static PanelGroup& Build(Scene& scene, Transform& canvas, SettingMenu& menu, PanelGroup& backTo,
                             ChosenFigure* figure);

    static constexpr const char* kPanel = "PanelCharacters";
    static constexpr const char* kOpenButton = "ButtonCharacters";
    static constexpr const char* kBackButton = "ButtonCharactersBack";
    static constexpr const char* kWallet = "TextWallet";
    static constexpr const char* kMessage = "TextCharacterMessage";
    // Followed by the character's id; its status text adds "Status".
    static constexpr const char* kCardPrefix = "CharacterCard";
};
