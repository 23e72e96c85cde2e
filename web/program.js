// Runs inside the program, before main: mounts the store's folder, read back from IndexedDB,
// and fetches the assets into the program's file system (the fonts, the sounds and the one
// picture folder the page asked for, Module.pindoDensity). Module.persistStore copies the
// store's folder back to IndexedDB; Module.pindoStore counts the copies asked for and done, so
// that the page knows what is safely kept. Module.download offers a file the game exports.
Module.preRun = Module.preRun || [];
Module.pindoStore = {requested: 0, kept: 0, failures: 0};

Module.persistStore = (function () {
  let copying = false;
  let again = false;
  function copy() {
    copying = true;
    const upTo = Module.pindoStore.requested;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        Module.pindoStore.failures++;
        Module.printErr('the progress could not be written to the browser\'s storage: ' + error);
      } else {
        Module.pindoStore.kept = upTo;
      }
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    Module.pindoStore.requested++;
    if (copying) {
      again = true;
    } else {
      copy();
    }
  };
})();

// Offers `bytes` as a download named `name`; 1 once the browser has it, 0 (and why, in the
// console) when it refused.
Module.download = function (name, type, bytes) {
  try {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes.slice()], {type: type}));
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the file after the click, in a later task.
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 60000);
    return 1;
  } catch (error) {
    Module.printErr('the download could not start: ' + error);
    return 0;
  }
};

Module.preRun.push(function () {
  // SDL keeps the app's preference folder, the store, under /libsdl.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('pindo-store');
  FS.syncfs(true, function (error) {
    if (error) Module.printErr('the saved progress could not be read: ' + error);
    removeRunDependency('pindo-store');
  });

  addRunDependency('pindo-assets');
  const density = Module.pindoDensity || '1x';
  fetch('assets/files.json')
    .then(function (response) {
      if (!response.ok) throw new Error('assets/files.json: ' + response.status);
      return response.json();
    })
    .then(function (files) {
      ['1x', '2x', 'fonts', 'sounds'].forEach(function (part) {
        FS.mkdirTree('/assets/' + part);
      });
      const wanted = files.common.concat(files[density]);
      return Promise.all(wanted.map(function (file) {
        return fetch('assets/' + file).then(function (response) {
          if (!response.ok) throw new Error('assets/' + file + ': ' + response.status);
          return response.arrayBuffer();
        }).then(function (bytes) {
          FS.writeFile('/assets/' + file, new Uint8Array(bytes));
        });
      })).then(function () {
        if (Module.onAssetsFetched) Module.onAssetsFetched(wanted.map(function (file) {
          return 'assets/' + file;
        }));
      });
    })
    .then(function () {
      removeRunDependency('pindo-assets');
    }, function (error) {
      if (Module.onAssetsFailed) Module.onAssetsFailed(error);
    });
});
