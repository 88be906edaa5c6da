#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// The one entry point for the game's sounds: effects play as overlapping one-shots on audioSrc,
// the music on musicSrc. Callers reach the manager of the loaded scene through Instance.
class AudioManager : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    // Empty while no manager lives; a manager that went with its scene reads as empty.
    static inline Ref<AudioManager> Instance;

    Ref<AudioSource> audioSrc;
    Ref<AudioSource> musicSrc;
    std::vector<Clip> music;
    Clip playerAttack1;
    Clip playerAttack2;
    Clip playerEat;
    Clip levelUp;
    Clip hitBush;
    Clip playerDead;
    Clip ketupat;
    Clip uiButton;
    // A meal refused because the hunger meter is full.
    Clip playerFull;
    std::vector<Clip> coins;
    std::vector<Clip> playerHurt;
    std::vector<Clip> playerWalk;

    void Awake() override;
    void Start() override;

    // Starts one of the music tracks on musicSrc.
    void PlayMusic();

    // Plays p_ac once over whatever already plays; nothing for an empty clip.
    void PlaySound(const Clip& p_ac);
    void PlayCoinSound();
    void PlayKetupatSound();
    void PlayButtonSound();
    void PlayHitBush();
    void PlayLevelUpSound();
    void PlayDeadSound();
    void PlayHurtSound();
    void PlayEatSound();
    void PlayFullSound();
    void PlayWalkSound();
    void PlayAttackSound();

private:
    // One clip of the variants, each equally likely; empty when there are none.
    static Clip RandomClip(const std::vector<Clip>& variants);
};
