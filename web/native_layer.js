// The page's native layer: what a phone's (or the desktop's) native layer
// tells the game, for a browser. The game's requests come as "kind|number|number"
// or "kind|text|99"; answers go to an object and method of the game by name.
function BrindletonNativeLayer(module) {
  this.module = module;
}

BrindletonNativeLayer.prototype = {
  // The game's language codes, in the order of their numbers.
  languageTags: ["en", "ko", "ja", "zh-hant", "es", "ru", "pt-br", "de", "fr", "zh-hans", "it", "th", "id", "vi",
                 "hi", "tr"],
  goldPackCount: 6,
  noPrice: "\u2014",
  matchmakingMs: 3000,
  kinds: {
    facebook: 101, youtube: 102, moreGames: 103, signIn: 104, review: 106, achievementView: 107,
    leaderboardView: 108, versus: 109, help: 111, share: 112, reward: 116, purchase: 125, language: 128,
    versusCancel: 503, exit: 506, rewardAdvert: 509,
  },

  // Told when the game starts, as a phone's layer does; kept until the game has made the objects they are for.
  // A page has no store, adverts, rewards, rating, sign-in or records of its own: it can share itself.
  start: function () {
    this.send("hNetworkMessage", "NativeServices", "sharing", true);
    this.tellNationAndLanguage(true);
    var prices = [];
    for (var pack = 0; pack < this.goldPackCount; ++pack) prices.push(this.noPrice);
    this.send("hNetworkMessage", "RecvInappList", prices.join("|"), true);
  },

  send: function (objectName, method, text, holdUntilReceived) {
    this.module.ccall("brindleton_native_message", null, ["string", "string", "string", "number"],
                      [objectName, method, text === undefined ? "" : String(text), holdUntilReceived ? 1 : 0]);
  },

  later: function (ms, objectName, method, text) {
    var layer = this;
    return setTimeout(function () { layer.send(objectName, method, text); }, ms);
  },

  // The player's choice, else the browser's first language the game has, else English.
  languageCode: function () {
    var chosen = localStorage.getItem("brindleton.language");
    var wanted = (chosen ? [chosen] : []).concat(navigator.languages || [navigator.language || "en"]);
    for (var i = 0; i < wanted.length; ++i) {
      var code = this.codeFor(wanted[i]);
      if (code >= 0) return code;
    }
    return 0;
  },

  codeFor: function (tag) {
    var lower = String(tag).toLowerCase().replace("_", "-");
    var exact = this.languageTags.indexOf(lower);
    if (exact >= 0) return exact;
    if (lower === "zh-tw" || lower === "zh-hk" || lower === "zh-mo" || lower.indexOf("zh-hant") === 0) return 3;
    if (lower.indexOf("zh") === 0) return 9;
    if (lower.indexOf("pt") === 0) return 6;
    if (lower === "in" || lower.indexOf("in-") === 0) return 12;
    var primary = lower.split("-")[0];
    return this.languageTags.indexOf(primary);
  },

  // The region of the browser's first locale that names one, lower-cased; none is "".
  country: function () {
    var locales = navigator.languages || [navigator.language || ""];
    for (var i = 0; i < locales.length; ++i) {
      try {
        var region = new Intl.Locale(locales[i]).maximize().region;
        if (region && /^[A-Za-z]{2}$/.test(region)) return region.toLowerCase();
      } catch (notALocale) {}
    }
    return "";
  },

  tellNationAndLanguage: function (holdUntilReceived) {
    this.send("hNetworkMessage", "NativeNationAndLanguage", this.country() + "|" + this.languageCode(),
              holdUntilReceived);
  },

  // Kept in the browser's storage, made once: the game's identifier for this player.
  deviceIdentifier: function () {
    var identifier = localStorage.getItem("brindleton.device");
    if (!identifier) {
      identifier = crypto.randomUUID ? crypto.randomUUID() : String(Date.now()) + String(Math.random()).slice(2);
      localStorage.setItem("brindleton.device", identifier);
    }
    return identifier;
  },

  // A browser has no cloud copy of its own: the save stays in the page's storage.
  saveCloudCopy: function () {},

  pause: function () {},

  // The page's own address: through the system's sharing where the browser has it, else onto the clipboard.
  share: function () {
    var address = location.origin + location.pathname;
    if (navigator.share) {
      navigator.share({title: document.title, url: address}).catch(function () {});
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(address).catch(function () {});
    }
  },

  request: function (text) {
    var fields = String(text).split("|");
    if (fields.length !== 3 || !/^-?\d+$/.test(fields[0])) {
      console.warn("brindleton: the page refused a request it does not know: " + text);
      return;
    }
    var kind = Number(fields[0]);
    var number = /^-?\d+$/.test(fields[1]) ? Number(fields[1]) : -1;
    var k = this.kinds;
    switch (kind) {
      case k.language:
        if (number < 0 || number >= this.languageTags.length) return;
        localStorage.setItem("brindleton.language", this.languageTags[number]);
        return this.tellNationAndLanguage();
      case k.versus:
        // No broker reaches a page yet: the computer races, after the same wait as the desktop's.
        this.send("hNetworkMessage", "MultiWatingShow", "");
        this.matchmaking = this.later(this.matchmakingMs, "hNetworkMessage", "MatchingFailAIStart", "");
        return;
      case k.versusCancel:
        clearTimeout(this.matchmaking);
        return;
      case k.reward:
        return this.later(500, "hNetworkMessage", "NativeRewardResult", "-1");
      case k.purchase:
        return this.send("hNetworkMessage", "NativeServiceUnavailable", "store");
      case k.rewardAdvert:
        return this.send("hNetworkMessage", "NativeServiceUnavailable", "adverts");
      case k.signIn:
        return this.later(500, "hNetworkMessage", "GoogleSignResult", "-1");
      case k.share:
        return this.share();
      default:
        return;
    }
  },
};
