-- Connects a handler that never returns, and one that fails every frame.
function Spin(e) while true do end end
function Fail(e) error("failing every frame") end
function Init()
  GameSession:Connect(LogicUpdateEvent, Spin)
  GameSession:Connect(LogicUpdateEvent, Fail)
end
