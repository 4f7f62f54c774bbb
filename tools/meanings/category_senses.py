"""Which WordNet senses fit each category of the word list, and the reviewed exceptions.

CATEGORY_SENSES gives each category its groups of lexicographer files, best group first: an
entry's meaning is its first sense (WordNet's order, nouns before verbs before adjectives and
adverbs) in the first group that has one. `names` limits a category of names to the senses
WordNet writes with a capital; `unique` gives a name WordNet holds for several (LEE) none;
`compounds` lets a word run together that nothing fits be tried as two (WETSUIT, wet suit).

OVERRIDES settles, entry by entry, where that rule picks a sense that is not what the word list
means: a sense key "lemma#pos#number" (WordNet's own numbering, most frequent first) chooses
another sense, also of another lemma where WordNet holds the very thing only under another
name (a full name, the words an abbreviation stands for, a synonym: TAHOE as Lake Tahoe, UAE,
MALWARE as malevolent program); None leaves the entry without a meaning. Each one was checked
by hand; a broader thing is no meaning (REEF SHARK is not any shark).
"""

from dataclasses import dataclass

from wordnet import LEXICOGRAPHER_FILES


@dataclass(frozen=True)
class CategorySenses:
    # Groups of lexicographer files, best first.
    tiers: tuple
    # Only senses whose lemma WordNet writes with a capital: proper names.
    names: bool = False
    # No meaning when several senses of the first group with one fit: a name WordNet gives to
    # several people (LEE, SWIFT) says nothing about which one the word list means.
    unique: bool = False
    # Whether an entry written as one word that no sense fits as written is then tried as the
    # two words of a compound (BOOMBOX, boom box). Not for titles: a title run together is a
    # coinage of its own (LIGHTYEAR is no light-year, GUNSMOKE no gun smoke).
    compounds: bool = True


# A title may be any word: noun, verb, adjective or adverb.
TITLE_FILES = LEXICOGRAPHER_FILES

CATEGORY_SENSES = {
    # Animals of every kind.
    "ANIMALS": CategorySenses((("noun.animal",),)),
    # Countries: WordNet files states and regions under noun.location, always as names.
    "COUNTRIES": CategorySenses((("noun.location",),), names=True),
    # Famous people by name; WordNet holds many, always with a capital.
    "CELEBRITIES": CategorySenses((("noun.person",),), names=True, unique=True),
    # Characters of stories and cartoons: WordNet files the fictional and legendary ones with
    # people (Robin Hood, Goofy) and a few cartoon animals with animals (Donald Duck).
    "CHARACTERS": CategorySenses((("noun.person", "noun.animal"),), names=True, unique=True),
    # Film titles. A title that is an ordinary word means that word (FROZEN, BRAVE, CARS); the
    # film's characters WordNet holds (Aladdin) are people. Every choice is checked: a title
    # that is a name (BOLT, the dog) or uses its word otherwise (HOOK) has none.
    "MOVIES": CategorySenses((TITLE_FILES,), compounds=False),
    # Song titles, the same way (YESTERDAY, AFRICA, RESPECT).
    "SONGS": CategorySenses((TITLE_FILES,), compounds=False),
    # Brands: the trade names WordNet holds (Lego, Pepsi, Levi's, Google), never the common
    # word a brand borrows (apple, dove).
    "BRANDS": CategorySenses((("noun.artifact", "noun.food", "noun.substance", "noun.communication",
                               "noun.group"),), names=True, unique=True),
    # Science: substances and elements, particles, phenomena and processes, branches and
    # theories, cells and bodies, microbes, units and measures, the laboratory's instruments and
    # work, scientists; then adjectives (sedimentary, metamorphic).
    "SCIENCE": CategorySenses((
        ("noun.substance", "noun.phenomenon", "noun.process", "noun.Tops", "noun.animal", "noun.object",
         "noun.body", "noun.cognition", "noun.quantity", "noun.attribute", "noun.time", "noun.event",
         "noun.location", "noun.artifact", "noun.act", "noun.person", "noun.group", "noun.shape", "noun.state"),
        ("adj.all", "adj.pert"),
    )),
    # Sports: games and moves (noun.act), kit and grounds, players and officials, races and
    # scores, periods of play; then the verbs of play.
    "SPORTS": CategorySenses((
        ("noun.act", "noun.artifact", "noun.person", "noun.event", "noun.group", "noun.communication",
         "noun.time", "noun.location", "noun.possession"),
        ("verb.competition", "verb.motion", "verb.contact"),
    )),
    # Art: materials, tools and works, techniques and movements, colours, artists by trade and
    # by name; then the verbs of making.
    "ART": CategorySenses((
        ("noun.artifact", "noun.act", "noun.substance", "noun.attribute", "noun.cognition", "noun.person",
         "noun.communication", "noun.shape", "noun.event", "noun.group"),
        ("verb.creation", "verb.contact"),
    )),
    # Social life on line and off: messages and talk, gatherings and groups, friends and guests,
    # acts of kindness, occasions; then the verbs of talking and meeting; then the adjectives
    # and adverbs of company (face to face, off-line).
    "SOCIAL": CategorySenses((
        ("noun.communication", "noun.act", "noun.person", "noun.group", "noun.event", "noun.attribute",
         "noun.time", "noun.artifact", "noun.relation", "noun.state", "noun.feeling"),
        ("verb.communication", "verb.social"),
        ("adj.all", "adv.all"),
    )),
    # The 1980s: gadgets and toys, fashions, music and dance styles, slang words.
    "80S": CategorySenses((
        ("noun.artifact", "noun.act", "noun.communication", "noun.person", "noun.body", "noun.event",
         "noun.group", "noun.substance"),
        ("adj.all", "adv.all"),
    )),
    # The 1990s: the same kinds of things as the 1980s.
    "90S": CategorySenses((
        ("noun.artifact", "noun.act", "noun.communication", "noun.person", "noun.body", "noun.event",
         "noun.group", "noun.substance", "noun.time"),
        ("adj.all", "adv.all"),
    )),
    # America: places first (states, cities, parks: a state before the river or the people of
    # its name); then landmarks and natural wonders, institutions, people and symbols, music,
    # food, animals, money and holidays.
    "AMERICA": CategorySenses((
        ("noun.location",),
        ("noun.object", "noun.artifact", "noun.group", "noun.person", "noun.communication", "noun.act",
         "noun.food", "noun.animal", "noun.possession", "noun.time", "noun.state", "noun.event"),
    )),
    # Astronomy: celestial bodies and constellations, natural phenomena of space; then paths,
    # events, times and measures, sciences and substances; then craft, instruments and people.
    "ASTRONOMY": CategorySenses((
        ("noun.object", "noun.phenomenon"),
        ("noun.location", "noun.event", "noun.time", "noun.quantity", "noun.cognition", "noun.substance",
         "noun.shape", "noun.process"),
        ("noun.artifact", "noun.person", "noun.act", "noun.group", "adj.all", "adj.pert"),
    )),
    # Fashion: clothes, shoes, jewellery and cloth, the trade's people and events, styles.
    "FASHION": CategorySenses((
        ("noun.artifact", "noun.person", "noun.act", "noun.substance", "noun.event", "noun.state",
         "noun.communication", "noun.body", "noun.cognition"),
    )),
    # Food: dishes and foodstuffs first; then the plants and fruits they come from.
    "FOOD": CategorySenses((("noun.food",), ("noun.plant",))),
    # Games: games themselves (noun.act); then their pieces, cards and gear, players, puzzles.
    "GAMES": CategorySenses((
        ("noun.act",),
        ("noun.artifact", "noun.person", "noun.communication", "noun.cognition", "noun.event",
         "noun.state"),
    )),
    # School: supplies and rooms, people, subjects, lessons and tests, times of the school year.
    "SCHOOL": CategorySenses((
        ("noun.artifact", "noun.person", "noun.cognition", "noun.act", "noun.communication", "noun.group",
         "noun.time", "noun.location", "noun.event", "noun.substance", "noun.food", "noun.quantity"),
    )),
    # Summer: weather and the seaside, holidays and outdoor pastimes, their things, food,
    # plants and creatures.
    "SUMMER": CategorySenses((
        ("noun.object", "noun.phenomenon", "noun.time", "noun.act", "noun.artifact", "noun.food",
         "noun.plant", "noun.animal", "noun.location", "noun.event", "noun.person", "noun.state",
         "noun.attribute", "noun.communication", "noun.substance", "noun.feeling"),
        ("adj.all",),
    )),
    # Technology: devices and their parts, software and data, networks, units of data, the
    # trades; then the adjectives (digital, wireless).
    "TECHNOLOGY": CategorySenses((
        ("noun.artifact", "noun.communication", "noun.act", "noun.cognition", "noun.person",
         "noun.quantity", "noun.substance", "noun.group", "noun.location"),
        ("adj.all", "adj.pert"),
    )),
    # Television shows by title, the same way (FRIENDS, SURVIVOR, JEOPARDY).
    "TV SHOWS": CategorySenses((TITLE_FILES,), compounds=False),
    # Underwater: sea animals first; then plants, the sea floor and its features, currents and
    # tides, diving gear and craft, divers and sea gods.
    "UNDERWATER": CategorySenses((
        ("noun.animal",),
        ("noun.plant", "noun.object", "noun.phenomenon", "noun.event", "noun.artifact", "noun.person",
         "noun.act", "noun.location", "noun.group", "noun.possession", "noun.substance"),
    )),
    # Winter: cold weather, snow and ice, warm clothes, winter sports, holidays and their
    # things, plants and animals of the cold; then the adjectives and verbs of cold.
    "WINTER": CategorySenses((
        ("noun.phenomenon", "noun.substance", "noun.object", "noun.time", "noun.artifact", "noun.act",
         "noun.person", "noun.plant", "noun.animal", "noun.food", "noun.location", "noun.attribute",
         "noun.state", "noun.process", "noun.event"),
        ("adj.all", "verb.weather", "verb.body", "verb.stative"),
    )),
}

OVERRIDES = {
    # Animals: WordNet's first animal sense is another creature of the same name.
    ("ANIMALS", "DOLPHIN"): "dolphin#n#2",  # not the dolphinfish
    ("ANIMALS", "PEACOCK"): "peacock#n#2",  # not the butterfly
    ("ANIMALS", "HEDGEHOG"): "hedgehog#n#2",  # not the porcupine
    ("ANIMALS", "TARANTULA"): "tarantula#n#2",  # the hairy spider, not the European wolf spider
    ("ANIMALS", "BLACK BEAR"): "black_bear#n#2",  # the American one
    # Countries: the country, not its capital, its island or the state it was before.
    ("COUNTRIES", "JAPAN"): "japan#n#2",
    ("COUNTRIES", "RUSSIA"): "russia#n#4",
    ("COUNTRIES", "SINGAPORE"): "singapore#n#2",
    ("COUNTRIES", "LUXEMBOURG"): "luxembourg#n#2",
    ("COUNTRIES", "SAN MARINO"): "san_marino#n#2",
    ("COUNTRIES", "UAE"): "united_arab_emirates#n#1",  # WordNet has the name, not the letters
    # Celebrities: of the people WordNet knows by a surname, the famous one the list means...
    ("CELEBRITIES", "ALI"): "ali#n#1",
    ("CELEBRITIES", "CURIE"): "curie#n#3",
    ("CELEBRITIES", "GANDHI"): "gandhi#n#2",
    ("CELEBRITIES", "JACKSON"): "jackson#n#2",
    ("CELEBRITIES", "MADONNA"): "madonna#n#2",
    ("CELEBRITIES", "EINSTEIN"): "einstein#n#1",
    ("CELEBRITIES", "CHURCHILL"): "churchill#n#2",
    ("CELEBRITIES", "WASHINGTON"): "washington#n#4",
    ("CELEBRITIES", "MARX"): "karl_marx#n#1",  # not one of the Marx Brothers
    # ...a name WordNet holds only in the famous one's full name...
    ("CELEBRITIES", "ELVIS"): "elvis_presley#n#1",  # "elvis" alone is only a street name for LSD
    ("CELEBRITIES", "TWAIN"): "mark_twain#n#1",
    # ...and none where WordNet's only bearer of the name is someone else.
    ("CELEBRITIES", "DAY"): None,
    ("CELEBRITIES", "HOUSTON"): None,
    ("CELEBRITIES", "SADE"): None,
    ("CELEBRITIES", "DRAKE"): None,
    ("CELEBRITIES", "USHER"): None,
    # Characters: the character, not someone else of that name.
    ("CHARACTERS", "PLUTO"): "pluto#n#1",
    ("CHARACTERS", "TARZAN"): "tarzan#n#2",
    ("CHARACTERS", "PETER PAN"): "peter_pan#n#2",
    ("CHARACTERS", "CINDERELLA"): "cinderella#n#2",
    ("CHARACTERS", "FRANKENSTEIN"): "frankenstein#n#3",
    ("CHARACTERS", "REX"): None,
    ("CHARACTERS", "GARFIELD"): None,
    ("CHARACTERS", "WOLVERINE"): None,
    ("CHARACTERS", "EVE"): None,
    ("CHARACTERS", "GENIE"): "genie#n#1",
    ("CHARACTERS", "PIGLET"): "piglet#n#1",
    ("CHARACTERS", "SCARECROW"): "scarecrow#n#1",
    ("CHARACTERS", "SHERLOCK"): "sherlock#n#1",
    ("CHARACTERS", "MALEFICENT"): "maleficent#a#1",
    ("CHARACTERS", "HULK"): "hulk#n#1",
    ("CHARACTERS", "ROAD RUNNER"): "roadrunner#n#1",
    # WordNet holds these cartoon characters only by their full names.
    ("CHARACTERS", "MICKEY"): "mickey_mouse#n#1",
    ("CHARACTERS", "MINNIE"): "minnie_mouse#n#1",
    ("CHARACTERS", "DONALD"): "donald_duck#n#1",
    # Brands: the brand's own product, where WordNet writes it as a common word.
    ("BRANDS", "OREO"): "oreo#n#1",
    ("BRANDS", "JEEP"): "jeep#n#1",
    ("BRANDS", "LAND ROVER"): "landrover#n#1",
    ("BRANDS", "HERSHEYS"): "hershey_bar#n#1",  # the bar, not the confectioner or his town
    # Movies: the title's sense where the film is about it; none for names (BOLT, the dog;
    # ROCKY), for heroes whose WordNet namesake is someone else (BATMAN, the officer's servant)
    # and for titles that use their words otherwise (HOOK, EPIC, AVATAR).
    ("MOVIES", "TARZAN"): "tarzan#n#2",
    ("MOVIES", "PETER PAN"): "peter_pan#n#2",
    ("MOVIES", "CINDERELLA"): "cinderella#n#2",
    ("MOVIES", "BRAVE"): "brave#a#1",
    ("MOVIES", "HUGO"): None,
    ("MOVIES", "OLIVER"): None,
    ("MOVIES", "GARFIELD"): None,
    ("MOVIES", "BEETHOVEN"): None,
    ("MOVIES", "MAX"): None,
    ("MOVIES", "HOOK"): None,
    ("MOVIES", "COCO"): None,
    ("MOVIES", "BOLT"): None,
    ("MOVIES", "BABE"): None,
    ("MOVIES", "EPIC"): None,
    ("MOVIES", "ROCKY"): None,
    ("MOVIES", "AVATAR"): None,
    ("MOVIES", "BATMAN"): None,
    ("MOVIES", "WILLOW"): None,
    ("MOVIES", "IRON MAN"): None,
    ("MOVIES", "SUPERMAN"): None,
    ("MOVIES", "WONDER WOMAN"): None,
    ("MOVIES", "HOCUS POCUS"): None,
    ("MOVIES", "RAY"): None,
    # Songs: the sense the title sings of.
    ("SONGS", "BAD"): "bad#a#1",
    ("SONGS", "RUN"): "run#v#1",
    ("SONGS", "FLY"): "fly#v#1",
    ("SONGS", "JUMP"): "jump#v#1",
    ("SONGS", "FAITH"): "faith#n#2",
    ("SONGS", "CLOCKS"): "clock#n#1",
    ("SONGS", "RESPECT"): "respect#n#3",
    ("SONGS", "PERFECT"): "perfect#a#1",
    ("SONGS", "WATERLOO"): "waterloo#n#3",
    ("SONGS", "BLACKBIRD"): "blackbird#n#2",
    ("SONGS", "REFLECTION"): "reflection#n#5",
    ("SONGS", "MR SANDMAN"): "sandman#n#1",
    ("SONGS", "MY WAY"): "way#n#10",  # doing as one pleases
    # Titles that are a verb and its object: the verb's sense ("let it be": leave unchanged).
    ("SONGS", "LET IT BE"): "let#v#5",
    ("SONGS", "STAND BY ME"): "stand_by#v#3",  # be loyal to
    ("SONGS", "LEAN ON ME"): "lean_on#v#1",
    ("SONGS", "SHAKE IT OFF"): "shake_off#v#1",
    ("SONGS", "BEN"): None,
    ("SONGS", "IRIS"): None,
    ("SONGS", "BINGO"): None,  # the farmer's dog
    ("SONGS", "ROYALS"): None,
    ("SONGS", "LET IT GO"): None,
    ("SONGS", "TUTTI FRUTTI"): None,
    # Television shows, likewise.
    ("TV SHOWS", "LOST"): "lost#a#2",
    ("TV SHOWS", "PILOT"): "pilot#n#3",
    ("TV SHOWS", "THE VOICE"): "voice#n#2",  # the singing voice, not a way of speaking
    ("TV SHOWS", "THE WIGGLES"): None,
    ("TV SHOWS", "MASH"): None,
    ("TV SHOWS", "ZOOM"): None,
    ("TV SHOWS", "NOVA"): None,
    ("TV SHOWS", "CHIPS"): None,
    ("TV SHOWS", "WINGS"): None,
    ("TV SHOWS", "CHUCK"): None,
    ("TV SHOWS", "ARTHUR"): None,
    ("TV SHOWS", "LASSIE"): None,
    ("TV SHOWS", "BATMAN"): None,
    ("TV SHOWS", "EUREKA"): None,
    ("TV SHOWS", "BLOSSOM"): None,
    ("TV SHOWS", "COLUMBO"): None,
    ("TV SHOWS", "FLIPPER"): None,
    ("TV SHOWS", "FULL HOUSE"): None,
    ("TV SHOWS", "FLINTSTONES"): None,
    ("TV SHOWS", "THUNDERBIRDS"): None,
    ("TV SHOWS", "WONDER WOMAN"): None,
    ("TV SHOWS", "BONES"): None,
    # Science: the scientific sense, where everyday senses come first.
    ("SCIENCE", "CELL"): "cell#n#2",
    ("SCIENCE", "BASE"): "base#n#10",
    ("SCIENCE", "WAVE"): "wave#n#3",
    ("SCIENCE", "GERM"): "germ#n#3",
    ("SCIENCE", "FORCE"): "force#n#2",
    ("SCIENCE", "SOUND"): "sound#n#3",
    ("SCIENCE", "PRISM"): "prism#n#2",
    ("SCIENCE", "FOSSIL"): "fossil#n#2",
    ("SCIENCE", "BOTANY"): "botany#n#2",
    ("SCIENCE", "ELEMENT"): "element#n#3",
    ("SCIENCE", "ECOLOGY"): "ecology#n#2",
    ("SCIENCE", "ZOOLOGY"): "zoology#n#2",
    ("SCIENCE", "QUANTUM"): "quantum#n#2",
    ("SCIENCE", "BATTERY"): "battery#n#2",
    ("SCIENCE", "FRICTION"): "friction#n#2",
    ("SCIENCE", "MOMENTUM"): "momentum#n#2",
    ("SCIENCE", "COMPOUND"): "compound#n#2",
    ("SCIENCE", "MEMBRANE"): "membrane#n#2",
    ("SCIENCE", "PARTICLE"): "particle#n#2",
    ("SCIENCE", "SKELETON"): "skeleton#n#3",
    ("SCIENCE", "EVOLUTION"): "evolution#n#2",
    ("SCIENCE", "CONDUCTOR"): "conductor#n#2",
    ("SCIENCE", "CONDENSATION"): "condensation#n#2",
    ("SCIENCE", "FERMENTATION"): "fermentation#n#2",
    ("SCIENCE", "ACCELERATION"): "acceleration#n#3",
    ("SCIENCE", "MUTATION"): "mutation#n#2",
    ("SCIENCE", "METABOLISM"): "metabolism#n#2",
    # Sports: the sporting sense, not the everyday one.
    ("SPORTS", "BAT"): "bat#n#5",
    ("SPORTS", "LAP"): "lap#n#5",
    ("SPORTS", "GOAL"): "goal#n#4",
    ("SPORTS", "POLO"): "polo#n#2",
    ("SPORTS", "PUCK"): "puck#n#2",
    ("SPORTS", "HOOP"): "hoop#n#4",
    ("SPORTS", "DIVE"): "dive#n#2",
    ("SPORTS", "RELAY"): "relay#n#4",
    ("SPORTS", "SCORE"): "score#n#3",
    ("SPORTS", "COURT"): "court#n#4",
    ("SPORTS", "CADDY"): "caddy#v#1",
    ("SPORTS", "TROPHY"): "trophy#n#2",
    ("SPORTS", "FENCING"): "fencing#n#3",
    ("SPORTS", "SAILING"): "sailing#n#2",
    ("SPORTS", "PENALTY"): "penalty#n#4",
    ("SPORTS", "DRIBBLE"): "dribble#n#3",
    ("SPORTS", "MARATHON"): "marathon#n#2",
    ("SPORTS", "SOFTBALL"): "softball#n#2",
    ("SPORTS", "HANDBALL"): "handball#n#2",
    ("SPORTS", "RACQUETBALL"): "racquetball#n#2",
    ("SPORTS", "CHEERLEADER"): "cheerleader#n#2",
    ("SPORTS", "BOBSLEIGH"): "bobsleigh#n#2",
    ("SPORTS", "DEFENDER"): None,  # WordNet has only the guardian and the fighter
    ("SPORTS", "GRAND SLAM"): None,  # WordNet has only bridge's
    ("SPORTS", "PAR"): "par#n#1",
    ("SPORTS", "FAN"): "fan#n#2",
    ("SPORTS", "KIT"): "kit#n#2",
    ("SPORTS", "PASS"): "pass#n#15",
    ("SPORTS", "BIKE"): "bike#n#2",
    ("SPORTS", "BOUT"): "bout#n#3",
    ("SPORTS", "PUNT"): "punt#n#3",
    ("SPORTS", "RALLY"): "rally#n#5",
    ("SPORTS", "TRACK"): "track#n#4",
    ("SPORTS", "MOTOR RACING"): "auto_racing#n#1",
    # Art: the artist's sense.
    ("ART", "BUST"): "bust#n#3",
    ("ART", "TONE"): "tone#n#5",
    ("ART", "ICON"): "icon#n#3",
    ("ART", "LINE"): "line#n#2",
    ("ART", "DRAW"): "draw#v#6",
    ("ART", "FORM"): "form#n#4",
    ("ART", "BRUSH"): "brush#n#2",
    ("ART", "FRAME"): "frame#n#10",
    ("ART", "BLEND"): "blend#n#3",
    ("ART", "CANVAS"): "canvas#n#2",
    ("ART", "SMUDGE"): "smudge#n#2",
    ("ART", "MARKER"): "marker#n#3",
    ("ART", "GALLERY"): "gallery#n#3",
    ("ART", "PATTERN"): "pattern#n#3",
    ("ART", "PORTRAIT"): "portrait#n#2",
    ("ART", "ABSTRACT"): "abstract#a#2",
    ("ART", "CONTRAST"): "contrast#n#4",
    ("ART", "TAPESTRY"): "tapestry#n#3",
    ("ART", "EXHIBITION"): "exhibition#n#2",
    ("ART", "BACKGROUND"): "background#n#2",
    ("ART", "PERSPECTIVE"): "perspective#n#2",
    ("ART", "RENAISSANCE"): "renaissance#n#1",
    ("ART", "TURQUOISE"): "turquoise#n#2",
    ("ART", "PALETTE"): "palette#n#2",
    ("ART", "ACRYLIC"): None,  # the paint's gloss is only "used especially by artists"
    ("ART", "GLAZE"): "glaze#n#3",
    ("ART", "PROPORTION"): "proportion#n#5",
    # Social: the social sense; none where WordNet (2006) lacks the social network's.
    ("SOCIAL", "FAN"): "fan#n#3",
    ("SOCIAL", "POKE"): "poke#n#4",
    ("SOCIAL", "CREW"): "crew#n#3",
    ("SOCIAL", "POLL"): "poll#n#1",
    ("SOCIAL", "SHARE"): "share#v#5",
    ("SOCIAL", "SQUAD"): "squad#n#2",
    ("SOCIAL", "TOAST"): "toast#n#4",
    ("SOCIAL", "PROFILE"): "profile#n#3",
    ("SOCIAL", "CONTENT"): "content#n#2",
    ("SOCIAL", "CREATOR"): "creator#n#2",
    ("SOCIAL", "CAPTION"): "caption#n#3",
    ("SOCIAL", "BARBECUE"): "barbecue#n#2",
    ("SOCIAL", "REACTION"): "reaction#n#5",
    ("SOCIAL", "VOLUNTEER"): "volunteer#n#2",
    ("SOCIAL", "ICEBREAKER"): "icebreaker#n#2",
    ("SOCIAL", "CONNECTIONS"): "connection#n#4",
    ("SOCIAL", "NOTIFICATION"): "notification#n#2",
    ("SOCIAL", "INTRODUCTION"): "introduction#n#3",
    ("SOCIAL", "ACQUAINTANCE"): "acquaintance#n#3",
    ("SOCIAL", "TREND"): "trend#n#4",
    ("SOCIAL", "FRIENDLY"): "friendly#a#1",
    ("SOCIAL", "LIVE"): "live#a#1",
    ("SOCIAL", "ONLINE"): "online#a#2",
    ("SOCIAL", "PIN"): None,
    ("SOCIAL", "POST"): None,
    ("SOCIAL", "FEED"): None,
    ("SOCIAL", "WALL"): None,
    ("SOCIAL", "MUTE"): None,
    ("SOCIAL", "TWEET"): None,
    ("SOCIAL", "HEART"): None,
    ("SOCIAL", "BLOCK"): None,
    ("SOCIAL", "VIEWS"): None,
    ("SOCIAL", "AVATAR"): None,
    ("SOCIAL", "STREAM"): None,
    ("SOCIAL", "FILTER"): None,
    ("SOCIAL", "ACCOUNT"): None,
    ("SOCIAL", "MEME"): "meme#n#1",
    ("SOCIAL", "HANGOUT"): "hangout#n#1",
    ("SOCIAL", "UPLOAD"): "upload#v#1",
    ("SOCIAL", "WINK"): "wink#n#2",
    ("SOCIAL", "DANCE"): "dance#n#4",
    ("SOCIAL", "WELCOME"): "welcome#n#2",
    ("SOCIAL", "ENGAGEMENT"): "engagement#n#2",
    ("SOCIAL", "LIKE"): "like#v#2",
    ("SOCIAL", "SUBSCRIBE"): "subscribe#v#5",  # to receive regularly
    ("SOCIAL", "OFFLINE"): "off-line#a#2",  # not off a transport route
    ("SOCIAL", "FACE TO FACE"): "face-to-face#a#1",
    # Short forms WordNet holds only in full.
    ("SOCIAL", "APP"): "application#n#4",
    ("SOCIAL", "BIO"): "biography#n#1",
    ("SOCIAL", "BFF"): "best_friend#n#1",
    ("SOCIAL", "MEETUP"): "get_together#n#1",
    # The sense WordNet's own example gives the compound ("a baby shower for her").
    ("SOCIAL", "BABY SHOWER"): "shower#n#6",
    ("SOCIAL", "TEXT"): None,
    ("SOCIAL", "SHOUT OUT"): None,
    # The 1980s: the decade's thing, not an older sense of the word; none for its bands,
    # films, shows, games and slang that WordNet does not hold.
    ("80S", "MADONNA"): "madonna#n#2",
    ("80S", "JOYSTICK"): "joystick#n#2",
    ("80S", "SWEATBAND"): "sweatband#n#2",
    ("80S", "SYNTHESIZER"): "synthesizer#n#2",
    ("80S", "JEM"): None,
    ("80S", "STING"): None,
    ("80S", "GIZMO"): None,
    ("80S", "HE MAN"): None,
    ("80S", "SIMON"): None,
    ("80S", "SWATCH"): None,
    ("80S", "GNARLY"): None,
    ("80S", "TUBULAR"): None,
    ("80S", "BODACIOUS"): None,
    ("80S", "PRINCE"): None,
    ("80S", "JOURNEY"): None,
    ("80S", "NEW WAVE"): None,
    ("80S", "AVIATORS"): None,
    ("80S", "WAYFARERS"): None,
    ("80S", "COMMODORE"): None,
    ("80S", "MACINTOSH"): None,
    ("80S", "EURYTHMICS"): None,
    ("80S", "FULL HOUSE"): None,
    ("80S", "TRANSFORMERS"): None,
    ("80S", "ALIENS"): "alien#n#3",
    ("80S", "ASTEROIDS"): "asteroid#n#1",
    ("80S", "CENTIPEDE"): "centipede#n#1",
    ("80S", "ACID WASH"): "acid-wash#v#1",
    ("80S", "HIGH TOPS"): "high-top#a#1",  # WordNet has the shoes only as an adjective
    ("80S", "VIDEO ARCADE"): "amusement_arcade#n#1",
    # The 1990s, likewise.
    ("90S", "CHOKER"): "choker#n#3",
    ("90S", "TLC"): None,
    ("90S", "SONIC"): None,
    ("90S", "OASIS"): None,
    ("90S", "SNAKE"): None,
    ("90S", "ARTHUR"): None,
    ("90S", "TITANIC"): None,
    ("90S", "WHATEVER"): None,
    ("90S", "MAGIC EYE"): None,
    ("90S", "MINESWEEPER"): None,
    ("90S", "NICKELODEON"): None,
    ("90S", "BLOCKBUSTER"): None,
    ("90S", "FULL HOUSE"): None,
    ("90S", "THE MATRIX"): None,
    ("90S", "SURF THE WEB"): "surf#v#2",
    # America: the American thing.
    ("AMERICA", "JAZZ"): "jazz#n#2",
    ("AMERICA", "DINER"): "diner#n#3",
    ("AMERICA", "HOT DOG"): "hot_dog#n#2",
    ("AMERICA", "PRESIDENT"): "president#n#2",
    ("AMERICA", "WHITE HOUSE"): "white_house#n#2",
    ("AMERICA", "CONSTITUTION"): "constitution#n#3",
    ("AMERICA", "DOLLAR"): "dollar#n#1",
    ("AMERICA", "DELAWARE"): "delaware#n#4",
    ("AMERICA", "ERIE"): "erie#n#2",
    ("AMERICA", "STARS"): "star#n#5",  # of the flag, not the sky
    ("AMERICA", "STRIPES"): "stripe#n#5",  # of the flag, not a sergeant's
    ("AMERICA", "APPALACHIAN"): "appalachian#a#1",  # not a highlander
    ("AMERICA", "TAHOE"): "lake_tahoe#n#1",
    ("AMERICA", "NYC"): "new_york#n#1",  # the city, not the state
    ("AMERICA", "STATE FAIR"): "fair#n#3",  # the exhibition of farm products
    ("AMERICA", "LINCOLN"): "lincoln#n#1",
    # Astronomy: the thing in the sky or in space.
    ("ASTRONOMY", "GALAXY"): "galaxy#n#3",
    ("ASTRONOMY", "CRATER"): "crater#n#3",
    ("ASTRONOMY", "COPERNICUS"): "copernicus#n#1",
    ("ASTRONOMY", "DUST"): "dust#n#3",
    ("ASTRONOMY", "APOLLO"): "apollo_program#n#1",  # the programme, not the god
    ("ASTRONOMY", "ROVER"): None,
    ("ASTRONOMY", "SHUTTLE"): "space_shuttle#n#1",  # not the bus or the loom's bobbin
    ("ASTRONOMY", "RING"): None,
    ("ASTRONOMY", "WORMHOLE"): None,
    ("ASTRONOMY", "ALIEN"): "alien#n#3",
    ("ASTRONOMY", "SPACEWALK"): "spacewalk#v#1",
    ("ASTRONOMY", "ERIS"): None,
    # Fashion: the garment, the shoe, the cloth or the jewel.
    ("FASHION", "BELT"): "belt#n#2",
    ("FASHION", "PUMPS"): "pump#n#3",
    ("FASHION", "PEARL"): "pearl#n#1",
    ("FASHION", "STYLE"): "style#n#4",
    ("FASHION", "TREND"): "trend#n#4",
    ("FASHION", "MODEL"): "model#n#8",
    ("FASHION", "COTTON"): "cotton#n#2",
    ("FASHION", "TUNIC"): "tunic#n#2",
    ("FASHION", "CLUTCH"): "clutch#n#5",
    ("FASHION", "RUNWAY"): "runway#n#3",
    ("FASHION", "GLOVES"): "glove#n#2",
    ("FASHION", "STRIPES"): "stripe#n#1",
    ("FASHION", "PERFUME"): "perfume#n#2",
    ("FASHION", "LOAFERS"): "loafer#n#2",
    ("FASHION", "BRACELET"): "bracelet#n#2",
    ("FASHION", "DESIGNER"): "designer#n#5",
    ("FASHION", "FLIP FLOPS"): "flip-flop#n#2",
    ("FASHION", "EMBROIDERY"): "embroidery#n#2",
    ("FASHION", "FLORAL"): "floral#a#1",
    ("FASHION", "MANNEQUIN"): "mannequin#n#2",
    ("FASHION", "PAJAMAS"): "pajama#n#2",
    ("FASHION", "TEE"): "tee_shirt#n#1",  # WordNet's tees hold balls; the shirt is a tee shirt
    ("FASHION", "STILETTO"): "stiletto_heel#n#1",  # not the dagger
    ("FASHION", "HOUNDSTOOTH"): "houndstooth_check#n#1",
    ("FASHION", "VINTAGE"): None,  # only wine's
    ("FASHION", "GEM"): "gem#n#5",
    ("FASHION", "SASH"): "sash#n#2",
    ("FASHION", "TUTU"): "tutu#n#2",
    ("FASHION", "FROCK"): "frock#n#2",
    ("FASHION", "CLOAK"): "cloak#n#2",
    # Food: the dish, not a thing of the same name.
    ("FOOD", "CHOCOLATE"): "chocolate#n#2",
    ("FOOD", "LOLLIPOP"): "lollipop#n#2",
    ("FOOD", "PUDDING"): "pudding#n#3",
    ("FOOD", "RYE"): "rye#n#1",
    # Games: the game or its piece, or the word a game is named after where the game is about
    # it (RISK, CLUE, BATTLESHIP); none where it is not (WAR, SET, SNAP).
    ("GAMES", "CUE"): "cue#n#4",
    ("GAMES", "PAWN"): "pawn#n#3",
    ("GAMES", "DECK"): "deck#n#3",
    ("GAMES", "KING"): "king#n#10",
    ("GAMES", "QUEEN"): "queen#n#8",
    ("GAMES", "JOKER"): "joker#n#4",
    ("GAMES", "PUZZLE"): "puzzle#n#2",
    ("GAMES", "KNIGHT"): "knight#n#2",
    ("GAMES", "BISHOP"): "bishop#n#3",
    ("GAMES", "SPINNER"): "spinner#n#2",
    ("GAMES", "JOYSTICK"): "joystick#n#2",
    ("GAMES", "LEAPFROG"): "leapfrog#n#2",
    ("GAMES", "CONTROLLER"): "controller#n#3",
    ("GAMES", "OPERATION"): "operation#n#6",
    ("GAMES", "WAR"): None,
    ("GAMES", "SET"): None,
    ("GAMES", "SNAP"): None,
    ("GAMES", "PONG"): None,
    ("GAMES", "TOKEN"): None,
    ("GAMES", "LEVEL"): None,
    ("GAMES", "JIGSAW"): "jigsaw_puzzle#n#1",  # not the saw
    ("GAMES", "MINI GOLF"): "miniature_golf#n#1",
    ("GAMES", "SPOONS"): None,
    ("GAMES", "OTHELLO"): None,
    ("GAMES", "HANGMAN"): None,
    ("GAMES", "MASTERMIND"): None,
    ("GAMES", "MINESWEEPER"): None,
    ("GAMES", "MARCO POLO"): None,
    ("GAMES", "HOT POTATO"): None,
    ("GAMES", "ASTEROIDS"): "asteroid#n#1",
    ("GAMES", "CENTIPEDE"): "centipede#n#1",
    ("GAMES", "LEMMINGS"): "lemming#n#1",
    # School: the schoolroom's sense.
    ("SCHOOL", "TEST"): "test#n#3",
    ("SCHOOL", "RULER"): "ruler#n#2",
    ("SCHOOL", "ATLAS"): "atlas#n#2",
    ("SCHOOL", "RECESS"): "recess#n#5",
    ("SCHOOL", "FOLDER"): "folder#n#2",
    ("SCHOOL", "BINDER"): "binder#n#3",
    ("SCHOOL", "MARKER"): "marker#n#3",
    ("SCHOOL", "HISTORY"): "history#n#3",
    ("SCHOOL", "COLLEGE"): "college#n#2",
    ("SCHOOL", "LECTURE"): "lecture#n#3",
    ("SCHOOL", "COMPASS"): "compass#n#4",
    ("SCHOOL", "FRACTION"): "fraction#n#3",
    ("SCHOOL", "MULTIPLY"): "multiply#v#1",
    ("SCHOOL", "ADDITION"): "addition#n#6",
    ("SCHOOL", "DIVISION"): "division#n#11",
    ("SCHOOL", "CALCULATOR"): "calculator#n#2",
    ("SCHOOL", "HIGHLIGHTER"): "highlighter#n#2",
    ("SCHOOL", "PUNCTUATION"): "punctuation#n#2",
    ("SCHOOL", "VOCABULARY"): "vocabulary#n#2",
    ("SCHOOL", "TERM"): "term#n#2",
    ("SCHOOL", "CHORUS"): "chorus#n#2",
    ("SCHOOL", "ASSEMBLY"): "assembly#n#4",
    ("SCHOOL", "ASSIGNMENT"): "assignment#n#5",
    ("SCHOOL", "SCHOLARSHIP"): "scholarship#n#1",
    # Summer: the holiday sense.
    ("SUMMER", "DIVE"): "dive#n#2",
    ("SUMMER", "DOCK"): "dock#n#3",
    ("SUMMER", "SWING"): "swing#n#2",
    ("SUMMER", "BIKINI"): "bikini#n#2",
    ("SUMMER", "FIREFLY"): "firefly#n#2",  # the glowing beetle
    ("SUMMER", "HAMMOCK"): "hammock#n#2",
    ("SUMMER", "SAILING"): "sailing#n#2",
    ("SUMMER", "SMOOTHIE"): "smoothie#n#2",
    ("SUMMER", "BARBECUE"): "barbecue#n#2",
    ("SUMMER", "WATERMELON"): "watermelon#n#2",
    ("SUMMER", "PASSPORT"): "passport#n#2",
    ("SUMMER", "DIP"): "dip#n#8",
    ("SUMMER", "SODA"): "soda#n#2",
    ("SUMMER", "BIKE"): "bike#n#2",
    ("SUMMER", "MINI GOLF"): "miniature_golf#n#1",
    ("SUMMER", "WATERSLIDE"): "water_chute#n#1",
    ("SUMMER", "JET SKI"): "water_scooter#n#1",
    ("SUMMER", "COUNTY FAIR"): "fair#n#3",  # WordNet's example: "at the county fair"
    # Technology: the computing sense.
    ("TECHNOLOGY", "CHIP"): "chip#n#7",
    ("TECHNOLOGY", "CODE"): "code#n#3",
    ("TECHNOLOGY", "DISK"): "disk#n#4",
    ("TECHNOLOGY", "LINK"): "link#n#6",
    ("TECHNOLOGY", "JAVA"): "java#n#3",
    ("TECHNOLOGY", "PLUG"): "plug#n#5",
    ("TECHNOLOGY", "MOUSE"): "mouse#n#4",
    ("TECHNOLOGY", "DRONE"): "drone#n#4",
    ("TECHNOLOGY", "RADIO"): "radio#n#2",
    ("TECHNOLOGY", "CABLE"): "cable#n#2",
    ("TECHNOLOGY", "SERVER"): "server#n#3",
    ("TECHNOLOGY", "ROUTER"): "router#n#2",
    ("TECHNOLOGY", "BINARY"): "binary#a#1",
    ("TECHNOLOGY", "SOCKET"): "socket#n#3",
    ("TECHNOLOGY", "BROWSER"): "browser#n#2",
    ("TECHNOLOGY", "PRINTER"): "printer#n#2",
    ("TECHNOLOGY", "SCANNER"): "scanner#n#2",
    ("TECHNOLOGY", "MONITOR"): "monitor#n#4",
    ("TECHNOLOGY", "DIGITAL"): "digital#a#3",
    ("TECHNOLOGY", "SPEAKER"): "speaker#n#2",
    ("TECHNOLOGY", "BATTERY"): "battery#n#2",
    ("TECHNOLOGY", "DESKTOP"): "desktop#n#2",
    ("TECHNOLOGY", "HARDWARE"): "hardware#n#3",
    ("TECHNOLOGY", "FIREWALL"): "firewall#n#2",
    ("TECHNOLOGY", "WIRELESS"): "wireless#a#1",
    ("TECHNOLOGY", "COMPILER"): "compiler#n#2",
    ("TECHNOLOGY", "PROCESSOR"): "processor#n#3",
    ("TECHNOLOGY", "CALCULATOR"): "calculator#n#2",
    ("TECHNOLOGY", "PROGRAMMING"): "programming#n#2",
    ("TECHNOLOGY", "CLOUD"): None,  # WordNet (2006) has no cloud computing
    ("TECHNOLOGY", "TABLET"): None,  # nor tablet computers
    ("TECHNOLOGY", "PYTHON"): None,
    ("TECHNOLOGY", "ANDROID"): None,  # the system, not the automaton
    ("TECHNOLOGY", "STREAMING"): None,
    ("TECHNOLOGY", "PORT"): "port#n#5",
    ("TECHNOLOGY", "STYLUS"): "stylus#n#2",
    ("TECHNOLOGY", "JOYSTICK"): "joystick#n#2",
    ("TECHNOLOGY", "TRANSMITTER"): "transmitter#n#3",
    ("TECHNOLOGY", "NOTIFICATION"): "notification#n#2",
    ("TECHNOLOGY", "UPLOAD"): "upload#v#1",
    ("TECHNOLOGY", "DOWNLOAD"): "download#v#1",
    ("TECHNOLOGY", "DEBUGGING"): "debug#v#1",
    ("TECHNOLOGY", "SYNC"): "sync#v#1",
    ("TECHNOLOGY", "APP"): "application#n#4",
    ("TECHNOLOGY", "ANTIVIRUS"): "anti-virus_program#n#1",
    ("TECHNOLOGY", "MALWARE"): "malevolent_program#n#1",
    ("TECHNOLOGY", "DEVELOPER"): "programmer#n#1",  # WordNet's developer builds on land
    # Underwater: the sea creature or thing, not a namesake.
    ("UNDERWATER", "POD"): "pod#n#3",
    ("UNDERWATER", "DIVER"): "diver#n#1",
    ("UNDERWATER", "TRENCH"): "trench#n#2",
    ("UNDERWATER", "BELUGA"): "beluga#n#2",
    ("UNDERWATER", "CATFISH"): "catfish#n#3",
    ("UNDERWATER", "SNAPPER"): "snapper#n#5",
    ("UNDERWATER", "DOLPHIN"): "dolphin#n#2",
    ("UNDERWATER", "CURRENT"): "current#n#2",
    ("UNDERWATER", "SEAHORSE"): "seahorse#n#2",  # not the walrus
    ("UNDERWATER", "SEA SNAIL"): "seasnail#n#2",
    ("UNDERWATER", "KING CRAB"): "king_crab#n#3",
    ("UNDERWATER", "JELLYFISH"): "jellyfish#n#2",
    ("UNDERWATER", "NAUTILUS"): "nautilus#n#3",
    ("UNDERWATER", "ATLANTIS"): "atlantis#n#1",
    ("UNDERWATER", "DEEP SEA"): "deep-sea#a#1",
    ("UNDERWATER", "DEPTH GAUGE"): None,
    ("UNDERWATER", "GREAT WHITE"): "great_white_shark#n#1",
    ("UNDERWATER", "CLOWNFISH"): "clown_anemone_fish#n#1",
    ("UNDERWATER", "SUNKEN SHIP"): "shipwreck#n#1",
    # Winter: the cold-weather sense.
    ("WINTER", "ICY"): "icy#a#3",
    ("WINTER", "COLD"): "cold#n#2",
    ("WINTER", "COZY"): "cozy#a#1",
    ("WINTER", "GIFT"): "gift#n#1",
    ("WINTER", "GLOVES"): "glove#n#2",
    ("WINTER", "AURORA"): "aurora#n#2",
    ("WINTER", "SNOWBALL"): "snowball#n#4",
    ("WINTER", "PRESENTS"): "present#n#2",
    ("WINTER", "RADIATOR"): "radiator#n#2",
    ("WINTER", "MISTLETOE"): "mistletoe#n#2",
    ("WINTER", "BOBSLED"): "bobsled#n#2",
    ("WINTER", "CHRISTMAS"): "christmas#n#2",
    ("WINTER", "CABIN"): "cabin#n#2",
    ("WINTER", "FRUITCAKE"): "fruitcake#n#2",
    ("WINTER", "SNOWCAPPED"): "snow-capped#a#1",
    ("WINTER", "APPLE CIDER"): "cider#n#1",
    ("WINTER", "HOT CIDER"): "mulled_cider#n#1",
    ("WINTER", "JINGLE BELLS"): "sleigh_bell#n#1",
}
