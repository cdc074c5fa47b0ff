# Every module of the tree, in build order: a module links only modules above
# it. A module is a group of classes that call each other; a link stands only
# where the calls go down, and a call that must run up goes through a role
# (core/app/Roles.h) that the higher module's registration sets. What a module
# reaches through what it links (net through data_records to core) is its to
# use too. A new subsystem is one line here, and its tests are
# tests/<target>/*.cpp. The include check (ctest ModuleGraph.IncludesFollowLinks)
# fails when a file includes a header of a module its target does not reach; the
# slot check (ModuleGraph.EverySlotHasAFill) fails when a hook slot has no fill
# outside the tests and cmake/slots-waiting.txt does not list it.
#
#         target              folder              links

# The platform: stand-ins for the engine and kits, thin wrappers over Debian's libraries.
dw_module(platform_lib       platform/lib
  LINKS Threads::Threads fmt::fmt
  PACKAGES simdjson::simdjson pugixml::pugixml ZLIB::ZLIB PkgConfig::MINIZIP OpenSSL::Crypto OpenSSL::SSL
           CURL::libcurl PkgConfig::PCRE2 PkgConfig::STB PkgConfig::MPG123)
dw_module(platform_engine    platform/engine     LINKS platform_lib PACKAGES PkgConfig::STB)
dw_module(platform_tween     platform/tween      LINKS platform_engine)
dw_module(platform_audio     platform/audio      LINKS platform_engine)
dw_module(platform_rig       platform/rig        LINKS platform_engine)
dw_module(platform_android   platform/android    LINKS platform_engine)
dw_module(platform_kits      platform/kits       LINKS platform_engine)
dw_module(platform_ui        platform/ui         LINKS platform_engine)
dw_module(platform_canvas    platform/canvas     LINKS platform_engine)

# The game.
dw_module(core               core                LINKS platform_kits platform_android platform_audio platform_tween
                                                       platform_ui)
dw_module(data_records       data/records        LINKS core)
dw_module(net                net                 LINKS core data_records)
dw_module(data               data                LINKS core net data_records)
dw_module(ui                 ui                  LINKS core platform_ui platform_canvas)
dw_module(startup            startup             LINKS core net data ui)
dw_module(battle_connection  battle/connection   LINKS net data)
dw_module(battle             battle              LINKS ui battle_connection platform_rig)
dw_module(tutorial           tutorial            LINKS ui battle)
dw_module(features_spectator features/spectator  LINKS battle)
dw_module(story_engine       story/engine        LINKS core platform_canvas)
dw_module(story_actors       story/actors        LINKS story_engine)
dw_module(story_commands     story/commands      LINKS story_actors)
# The settings' logout signs out through the start-up's MobTech bridge.
dw_module(settings           settings            LINKS ui battle startup)
dw_module(lobby              lobby               LINKS ui startup battle)
dw_module(features_shop      features/shop       LINKS data ui lobby)
# The dictionary's item popup shows an item's stats with the battle panels'
# stat rows (Item_Properties).
dw_module(features_codex     features/codex      LINKS data ui lobby battle)
# The quests carry the season pass's progress on to the pass manager and play
# the pass manager's quest page, so the social screens sit above the shop.
dw_module(features_social    features/social     LINKS data ui features_shop)
# The character screens buy through the shop's purchase flow, announce rewards
# with the social popups and revive by the settings' rewarded advert; the
# expedition's unit panels show their mastery rows.
dw_module(features_characters features/characters LINKS data ui lobby features_shop features_social settings battle)
dw_module(expedition         expedition          LINKS core net data ui battle features_characters)
# The event shops buy through features_shop: its purchase popups and ZuPurchaseManager,
# which sends each purchase once.
dw_module(features_events    features/events     LINKS lobby features_shop)

# The executable's logic, a library so tests can drive it; the one place that
# calls every module's registration.
dw_module(app                app
  LINKS core data_records net data ui startup battle_connection battle tutorial
        features_shop features_characters features_social features_codex features_spectator expedition
        story_engine story_actors story_commands settings lobby features_events
  EXCLUDE main.cpp)
