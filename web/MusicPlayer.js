// Runs inside the program: plays the game's music through WebAudio. Each music is decoded once
// into an AudioBuffer and looped by an AudioBufferSourceNode through a GainNode for its volume,
// so that nothing runs on the main thread while it plays. The program names each play by a
// handle and stops it by that handle. The sound context is made on the first play; browsers hold
// it until the first touch (page.js resumes it then), and what was asked for before starts then.
Module.pindoMusic = (function () {
  let context = null;
  const decoded = {};
  const plays = {};

  function soundContext() {
    if (!context) context = new AudioContext();
    return context;
  }

  function bufferOf(path) {
    if (!decoded[path]) {
      const bytes = FS.readFile(path);
      decoded[path] = soundContext().decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
          bytes.byteOffset + bytes.byteLength));
      decoded[path].catch(function (error) {
        Module.printErr('the music ' + path + ' could not be decoded: ' + error);
      });
    }
    return decoded[path];
  }

  function start(play, buffer, offset, length, volume) {
    play.gain = context.createGain();
    play.gain.gain.value = volume;
    play.gain.connect(context.destination);
    play.source = context.createBufferSource();
    play.source.buffer = buffer;
    // Repetitions start again at the beginning; the length counts them all.
    play.source.loop = true;
    play.source.connect(play.gain);
    play.source.start(0, Math.min(offset, buffer.duration), length);
  }

  function forget(handle) {
    const play = plays[handle];
    if (!play) return;
    delete plays[handle];
    if (!play.source) return;
    play.source.stop();
    play.source.disconnect();
    play.gain.disconnect();
  }

  return {
    context: function () {
      return context;
    },
    play: function (handle, path, offset, length, volume) {
      const play = {path: path, source: null, gain: null};
      plays[handle] = play;
      bufferOf(path).then(function (buffer) {
        if (plays[handle] !== play) return;
        start(play, buffer, offset, length, volume);
        play.source.onended = function () {
          if (plays[handle] === play) forget(handle);
        };
      }, function () {
        delete plays[handle];
      });
    },
    stop: forget,
    // Whether this browser's WebAudio decodes the game's music (Ogg Vorbis), as its media
    // elements do.
    decodesVorbis: function () {
      return typeof AudioContext === 'function' &&
          document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"') !== '';
    },
    // The files of the music playing now, for the page's tests.
    playing: function () {
      return Object.values(plays).filter(function (play) {
        return play.source;
      }).map(function (play) {
        return play.path;
      });
    },
  };
})();
