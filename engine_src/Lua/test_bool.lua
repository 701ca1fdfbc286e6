-- Every script component loads this script first.
function Init()
end
