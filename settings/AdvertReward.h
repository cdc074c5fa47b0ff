#pragma once
// What a rewarded advert watched to its end gives the player: the revival of
// the dead character on the character detail page (its main page's
// RecoverCharacter), which lives above the settings. The characters'
// registration sets the player.
namespace dw {

class AdvertReward {
public:
    virtual ~AdvertReward() = default;
    virtual void RecoverCharacter() = 0;
};

} // namespace dw
